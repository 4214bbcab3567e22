#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Readable failure messages for Qt's texts (Qt declares them in the global
// namespace, so that is where GoogleTest looks for these).
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '{' << l.join(QStringLiteral(", ")).toStdString() << '}';
}
