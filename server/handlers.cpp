#include "handlers.h"

#include "game/plausibility.h"
#include "online/protocole.h"
#include "pages.h"
#include "recordcheck.h"
#include "scoretablepage.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace cq
{

namespace
{

    Reply ok(QByteArray body)
    {
        Reply r;
        r.body = std::move(body);
        return r;
    }

    // A download, under the name its address ends with.
    Reply file(const ServerConfig &config, PageServeur page)
    {
        const std::string_view name = nomFichierPage(page);
        const QString path
            = QDir(config.downloadDir).filePath(QString::fromLatin1(name.data(), qsizetype(name.size())));
        if (!QFileInfo(path).isFile())
            return errorReply(404);
        Reply r;
        r.contentType = "application/octet-stream";
        r.filePath = path;
        return r;
    }

    QString now()
    {
        return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

} // namespace

Reply badRequest()
{
    return errorReply(400);
}

Reply errorReply(int status)
{
    Reply r;
    r.status = status;
    r.body = errorPage(status);
    return r;
}

Reply handleHome(const QueryValues &, HandlerContext &)
{
    return ok(homePage());
}

Reply handleVersion(const QueryValues &, HandlerContext &ctx)
{
    return ok(versionPage(ctx.config.version));
}

Reply handleScoreCheck(const QueryValues &q, HandlerContext &ctx)
{
    const auto check = parseScoreCheck(q);
    if (!check)
        return badRequest();
    // The insert would refuse a result this fast: no marker, so the game opens no
    // score dialog and nobody types a nickname for nothing.
    if (!TempsPlausible(check->key.nbPions, check->nbCoups, check->temps))
        return ok(checkPage(*check, std::nullopt));
    BestPair bests;
    if (!ctx.store.bests(check->key, bests))
        return errorReply(503);
    return ok(checkPage(*check, bests));
}

Reply handleBestScore(const QueryValues &q, HandlerContext &ctx)
{
    const auto request = parseBestRequest(q);
    if (!request)
        return badRequest();
    BestPair bests;
    if (!ctx.store.bests(request->key, bests))
        return errorReply(503);
    return ok(bestPage(request->criterion == Criterion::Time ? bests.time : bests.tries));
}

Reply handleSubmit(const QueryValues &q, HandlerContext &ctx)
{
    const auto submission = parseSubmission(q);
    // The record must prove the claimed tries. The time cannot be proven, only
    // kept above what anyone can play: a best of 0 s could never be beaten.
    if (!submission || !TempsPlausible(submission->key.nbPions, submission->nbCoups, submission->temps)
        || !recordProvesWin(submission->partie.toStdString(), submission->key, submission->nbCoups))
        return badRequest();
    switch (ctx.store.submit(*submission, now())) {
    case SubmitOutcome::Stored:
        return ok(page(QStringLiteral("Colorquest Royale"), QStringLiteral("enregistre")));
    case SubmitOutcome::Kept:
        return ok(page(QStringLiteral("Colorquest Royale"), QStringLiteral("inchange")));
    case SubmitOutcome::Failed:
        break;
    }
    return errorReply(503);
}

Reply handleScoreTable(const QueryValues &q, HandlerContext &ctx)
{
    // A page for people, reached from links and typed addresses: without "lang"
    // or with one the game does not speak it answers in English, never an error.
    QList<KeyedBests> stored;
    if (!ctx.store.allBests(stored))
        return errorReply(503);
    return ok(scoreTablePage(queryValue(q, CleRequete::Lang).value_or(QString()), stored));
}

Reply handleDownload(const QueryValues &, HandlerContext &ctx)
{
    return file(ctx.config, PageServeur::Executable);
}

Reply handleSignature(const QueryValues &, HandlerContext &ctx)
{
    return file(ctx.config, PageServeur::Signature);
}

} // namespace cq
