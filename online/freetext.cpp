#include "online/freetext.h"

#include "online/markers.h"

#include <QList>
#include <algorithm>

namespace cq
{

namespace
{

    bool breaksReplyLine(char32_t c)
    {
        // Line and paragraph separators end a line for some readers as surely as
        // "\n" does; other control characters have no place in a name either.
        return c == u'<' || c == u'>' || QChar::category(c) == QChar::Other_Control
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    }

    // Embeddings, overrides and isolates turn the text after them around on the
    // score table: a name could show as somebody else's or hide the next column.
    bool isBidiControl(char32_t c)
    {
        return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    }

    // What draws nothing by itself: spaces, format characters (joiners, marks of
    // direction, tags), combining marks with nothing to sit on, and the blank
    // letters and signs that fonts draw empty.
    bool isInvisible(char32_t c)
    {
        static constexpr char32_t kBlankSigns[] = { 0x115F, 0x1160, 0x2800, 0x3164, 0xFFA0 };
        const QChar::Category category = QChar::category(c);
        return QChar::isSpace(c) || category == QChar::Other_Format || category == QChar::Mark_NonSpacing
            || category == QChar::Other_Control
            || std::find(std::begin(kBlankSigns), std::end(kBlankSigns), c) != std::end(kBlankSigns);
    }

    // The game looks for its marker words anywhere in a reply: a nickname holding
    // "pasdemeilleurscore" would make the best it belongs to read as none.
    bool holdsMarker(const QString &text)
    {
        return std::any_of(std::begin(marker::kAll), std::end(marker::kAll),
            [&](const char *word) { return text.contains(QLatin1String(word)); });
    }

} // namespace

std::optional<QString> cleanFreeText(const QString &text, int minLength, int maxLength)
{
    const QString trimmed = text.trimmed();
    // Characters, not UTF-16 units: "é" and an emoji count one each.
    const QList<uint> characters = trimmed.toUcs4();
    if (std::any_of(characters.begin(), characters.end(),
            [](char32_t c) { return breaksReplyLine(c) || isBidiControl(c); }))
        return std::nullopt;
    const bool blank
        = std::all_of(characters.begin(), characters.end(), [](char32_t c) { return isInvisible(c); });
    if (characters.size() < minLength || characters.size() > maxLength || (blank && !characters.isEmpty())
        || holdsMarker(trimmed))
        return std::nullopt;
    return trimmed;
}

std::optional<QString> cleanPseudo(const QString &text)
{
    return cleanFreeText(text, 1, kMaxPseudoLength);
}

std::optional<QString> cleanEmail(const QString &text)
{
    return cleanFreeText(text, 0, kMaxEmailLength);
}

} // namespace cq
