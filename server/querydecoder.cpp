/*
 * Turns a raw query string into decoded key and value pairs, or into nothing at all if one part of
 * it is bad. decodeQuery() cuts at "&" and "=" first and decodes each piece afterwards, so an
 * encoded "%26" or "%3D" stays data. Each piece goes through percentDecode() and then a UTF-8
 * check.
 */
#include "querydecoder.h"

#include <QStringDecoder>

namespace cq
{

namespace
{

    int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    std::optional<QString> decodeUtf8(QByteArrayView raw)
    {
        const auto bytes = percentDecode(raw);
        if (!bytes)
            return std::nullopt;
        // Stateless, so a character cut off at the end of the piece is an error, not a remainder
        // kept for a next call.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8(*bytes);
        if (utf8.hasError())
            return std::nullopt;
        return text;
    }

} // namespace

void QueryValues::add(QString key, QString value)
{
    m_items.append({ std::move(key), std::move(value) });
}

bool QueryValues::contains(QStringView key) const
{
    return value(key).has_value();
}

std::optional<QString> QueryValues::value(QStringView key) const
{
    for (const auto &[k, v] : m_items) {
        if (k == key)
            return v;
    }
    return std::nullopt;
}

QList<QString> QueryValues::keys() const
{
    QList<QString> result;
    for (const auto &item : m_items)
        result.append(item.first);
    return result;
}

std::optional<QByteArray> percentDecode(QByteArrayView raw)
{
    QByteArray out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '%') {
            // Both digits must exist: in "%4", i is 0 and 0 + 2 reaches the size 2, so it is
            // refused.
            if (i + 2 >= raw.size())
                return std::nullopt;
            const int hi = hexValue(raw[i + 1]);
            const int lo = hexValue(raw[i + 2]);
            if (hi < 0 || lo < 0)
                return std::nullopt;
            // "%41" gives 4 * 16 + 1 = 65, the letter "A".
            c = static_cast<char>(hi * 16 + lo);
            i += 2;
        }
        // Tested after decoding, so that "%00" is caught as well as a bare NUL.
        if (c == '\0')
            return std::nullopt;
        out.append(c);
    }
    return out;
}

std::optional<QueryValues> decodeQuery(QByteArrayView raw)
{
    QueryValues values;
    // Without this return the loop would see one pair with an empty key and refuse an empty query.
    if (raw.isEmpty())
        return values;
    qsizetype start = 0;
    // The "<=" gives a trailing "&" its empty last pair: "a=1&" comes back with start 4 and size
    // 4, and is refused for its empty key.
    while (start <= raw.size()) {
        qsizetype end = raw.indexOf('&', start);
        if (end < 0)
            end = raw.size();
        const QByteArrayView pair = raw.sliced(start, end - start);
        start = end + 1;
        // Only the first "=" separates, so "a=b=c" has the value "b=c"; a key without "=" gets an
        // empty value.
        const qsizetype eq = pair.indexOf('=');
        const auto key = decodeUtf8(eq < 0 ? pair : pair.first(eq));
        const auto value = decodeUtf8(eq < 0 ? QByteArrayView() : pair.sliced(eq + 1));
        if (!key || !value || key->isEmpty() || values.contains(*key))
            return std::nullopt;
        values.add(*key, *value);
    }
    return values;
}

} // namespace cq
