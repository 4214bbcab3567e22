#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace cq
{

// Numbered schema steps, applied in order once each; a database remembers the
// last one it took in schema_version. Never edit a released step: add one.
struct Migration {
    int version;
    QStringList statements;
};

const QList<Migration> &migrations();

// Brings the schema up to date inside one transaction opened by beginSql,
// which must also lock out other servers migrating the same database at once.
bool migrate(QSqlDatabase &db, const QStringList &beginSql, QString *error);

} // namespace cq
