/*
 * Picks the interface language from an Accept-Language header. Each comma-separated entry is
 * checked by isLanguageRange(), weighed by weight() and looked up by its primary tag; the known
 * language with the highest weight wins. English is the answer when nothing known is accepted, and
 * also when one entry is malformed, whatever came before it.
 */
#include "acceptlanguage.h"

#include "ui/langues.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace cq
{

namespace
{

    bool isAlpha(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    bool isDigit(char c)
    {
        return c >= '0' && c <= '9';
    }

    // "fr", "fr-CH", "zh-Hant-TW" or "*": letters first, then letters and digits,
    // at most 8 a piece.
    bool isLanguageRange(QByteArrayView tag)
    {
        if (tag == "*")
            return true;
        // split keeps empty pieces, so "fr-" and "-fr" are refused below.
        const QList<QByteArray> pieces = tag.toByteArray().split('-');
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            const QByteArray &p = pieces[i];
            if (p.isEmpty() || p.size() > 8)
                return false;
            for (const char c : p) {
                if (!isAlpha(c) && (i == 0 || !isDigit(c)))
                    return false;
            }
        }
        return true;
    }

    // "q=0.8": a weight in thousandths, 0 to 1000 with at most three decimals.
    std::optional<int> weight(QByteArrayView parameter)
    {
        if (!parameter.startsWith("q=") && !parameter.startsWith("Q="))
            return std::nullopt;
        const QByteArrayView v = parameter.sliced(2);
        if (v.isEmpty() || (v[0] != '0' && v[0] != '1'))
            return std::nullopt;
        int thousandths = v[0] == '1' ? 1000 : 0;
        if (v.size() == 1)
            return thousandths;
        // Five characters are the longest weight, as in "0.125".
        if (v[1] != '.' || v.size() > 5)
            return std::nullopt;
        int scale = 100;
        // "0.85" gives 8 * 100 + 5 * 10 = 850. After a leading 1 only zeros pass, so 1000 is never
        // exceeded.
        for (const char c : v.sliced(2)) {
            if (!isDigit(c) || (v[0] == '1' && c != '0'))
                return std::nullopt;
            thousandths += (c - '0') * scale;
            scale /= 10;
        }
        return thousandths;
    }

} // namespace

int langueAcceptee(QByteArrayView header)
{
    int best = 0;
    int bestWeight = 0;
    for (const QByteArray &entry : header.toByteArray().split(',')) {
        const QList<QByteArray> parts = entry.split(';');
        const QByteArray tag = parts.front().trimmed();
        // Empty list elements are allowed ("fr, , en"); anything else must read.
        if (tag.isEmpty() && parts.size() == 1)
            continue;
        if (!isLanguageRange(tag) || parts.size() > 2)
            return kIndexAnglais;
        int w = 1000;
        if (parts.size() == 2) {
            const auto q = weight(parts[1].trimmed());
            if (!q)
                return kIndexAnglais;
            w = *q;
        }
        // Only the primary tag counts: "de-CH" is looked up as "de".
        const QByteArray primary = tag.split('-').front().toLower();
        const auto langue = indexLangueDePrefixe(QString::fromLatin1(primary));
        // The strict comparison keeps the earlier of two equal weights and never takes a language
        // with q=0, as bestWeight starts at 0.
        if (langue && w > bestWeight) {
            best = *langue;
            bestWeight = w;
        }
    }
    return best ? best : kIndexAnglais;
}

} // namespace cq
