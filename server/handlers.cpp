#include "handlers.h"

#include "acceptlanguage.h"
#include "debianpackage.h"
#include "game/plausibility.h"
#include "gamepage.h"
#include "homepage.h"
#include "online/protocole.h"
#include "pages.h"
#include "recordcheck.h"
#include "scoretablepage.h"
#include "siteframe.h"
#include "sitepictures.h"
#include "ui/langues.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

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

    // A page for people: its language told, and kept by a proxy for a while
    // per language, with a validator.
    Reply sitePage(QByteArray body, int indexLangue, QByteArray cacheControl)
    {
        Reply r = ok(std::move(body));
        r.cacheControl = std::move(cacheControl);
        r.etag = '"' + QCryptographicHash::hash(r.body, QCryptographicHash::Sha1).toHex().left(24) + '"';
        r.headers.append(
            std::pair<QByteArray, QByteArray>("Content-Language", prefixeLangue(indexLangue).toLatin1()));
        r.headers.append(std::pair<QByteArray, QByteArray>("Vary", "Accept-Language"));
        r.headers.append(std::pair<QByteArray, QByteArray>("Content-Security-Policy", politiqueSecurite()));
        r.headers.append(std::pair<QByteArray, QByteArray>("Referrer-Policy", "no-referrer"));
        return r;
    }

    // "lang=" when given, a language the game does not speak giving English;
    // without it, the browser's wish.
    int requestedLanguage(const QueryValues &q, const HandlerContext &ctx)
    {
        const auto lang = queryValue(q, CleRequete::Lang);
        if (lang)
            return indexLangueDePrefixe(*lang).value_or(kIndexAnglais);
        return langueAcceptee(ctx.heads.acceptLanguage);
    }

    Reply picture(const ImageSite *image)
    {
        if (!image)
            return errorReply(404);
        Reply r = ok(image->png);
        r.contentType = "image/png";
        r.cacheControl = "public, max-age=86400";
        r.etag = '"' + QCryptographicHash::hash(r.body, QCryptographicHash::Sha1).toHex().left(24) + '"';
        return r;
    }

    // The board, or the home page in the language of "lang=" (English without it).
    const ImageSite *pictureOf(bool plateau, const QueryValues &q)
    {
        const int langue = indexLangueDePrefixe(queryValue(q, CleRequete::Lang).value_or(QString()))
                               .value_or(kIndexAnglais);
        for (const ImageSite &image : imagesSite()) {
            if (image.plateau == plateau && (plateau || image.indexLangue == langue))
                return &image;
        }
        return nullptr;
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

bool matchesValidator(QByteArrayView ifNoneMatch, QByteArrayView etag)
{
    for (const QByteArray &item : ifNoneMatch.toByteArray().split(',')) {
        QByteArray tag = item.trimmed();
        if (tag == "*")
            return true;
        // The comparison is weak: a page is the same page however it was sent.
        if (tag.startsWith("W/"))
            tag = tag.mid(2);
        if (!etag.isEmpty() && tag == etag)
            return true;
    }
    return false;
}

Reply handleFolder(const QueryValues &q, HandlerContext &)
{
    Reply r = errorReply(301);
    const QByteArrayView dossier(kDossierServeur);
    QByteArray location = dossier.sliced(dossier.lastIndexOf('/') + 1).toByteArray() + '/';
    // The query goes along ("?lang=fr"), encoded again from its decoded values.
    for (const QString &key : q.keys()) {
        location += (location.endsWith('/') ? '?' : '&') + QUrl::toPercentEncoding(key) + '='
            + QUrl::toPercentEncoding(*q.value(key));
    }
    r.headers.append(std::pair<QByteArray, QByteArray>("Location", location));
    return r;
}

Reply handleHome(const QueryValues &q, HandlerContext &ctx)
{
    const int langue = requestedLanguage(q, ctx);
    return sitePage(
        pageAccueil(langue, paquetDebian(ctx.config), imagesPour(langue)), langue, "public, max-age=60");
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
    const int langue = requestedLanguage(q, ctx);
    return sitePage(scoreTablePage(langue, stored), langue, "public, max-age=5");
}

Reply handleGamePage(const QueryValues &q, HandlerContext &ctx)
{
    QueryValues keys;
    for (const QString &key : q.keys()) {
        if (key != QLatin1String(nomCle(CleRequete::Lang)))
            keys.add(key, *q.value(key));
    }
    const auto request = parseBestRequest(keys);
    if (!request)
        return badRequest();
    BestPair bests;
    if (!ctx.store.bests(request->key, bests))
        return errorReply(503);
    const int langue = requestedLanguage(q, ctx);
    return sitePage(pagePartieDessinee(langue, request->key, request->criterion,
                        request->criterion == Criterion::Time ? bests.time : bests.tries),
        langue, "public, max-age=5");
}

Reply handleDebianPackage(const QueryValues &, HandlerContext &ctx)
{
    const QString path = cheminPaquetDebian(ctx.config);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return errorReply(404);
    Reply r;
    r.contentType = "application/vnd.debian.binary-package";
    r.filePath = path;
    r.headers.append(std::pair<QByteArray, QByteArray>(
        "Content-Disposition", "attachment; filename=\"" + ctx.config.debianPackage.toLatin1() + '"'));
    return r;
}

Reply handleHomePicture(const QueryValues &q, HandlerContext &)
{
    return picture(pictureOf(false, q));
}

Reply handleBoardPicture(const QueryValues &q, HandlerContext &)
{
    return picture(pictureOf(true, q));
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
