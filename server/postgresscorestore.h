#pragma once

#include "sqlscorestore.h"

#include <QUrl>

namespace cq
{

// The shared database for operators who run several servers. A password is
// best left out of the address: libpq then reads ~/.pgpass or PGPASSWORD.
class PostgresScoreStore final : public SqlScoreStore
{
public:
    static std::unique_ptr<PostgresScoreStore> open(
        const QUrl &address, const QString &connectionName, QString *error);

protected:
    bool configure(QString *error) override;
    QStringList migrationBegin() const override;

private:
    explicit PostgresScoreStore(const QString &connectionName);
};

} // namespace cq
