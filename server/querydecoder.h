#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

namespace cq
{

// The values of one query string, fully percent-decoded. Keys keep the order
// of the request; a key given twice makes the whole query unreadable.
class QueryValues
{
public:
    void add(QString key, QString value);
    bool contains(QStringView key) const;
    std::optional<QString> value(QStringView key) const;
    QList<QString> keys() const;
    qsizetype size() const { return m_items.size(); }

private:
    QList<std::pair<QString, QString>> m_items;
};

// Decodes the raw query as it came on the wire (after the "?"). Refuses a "%"
// not followed by two hex digits, a NUL byte anywhere, bytes that are not UTF-8
// and repeated keys. "+" stays a plus sign: the game percent-encodes spaces.
std::optional<QueryValues> decodeQuery(QByteArrayView raw);

// Strict percent-decoding of one component; nullopt on a stray "%" or a NUL.
std::optional<QByteArray> percentDecode(QByteArrayView raw);

} // namespace cq
