#pragma once

#include "querydecoder.h"
#include "scorestore.h"
#include "serverconfig.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace cq
{

// What a handler answers: a page in memory, or a file sent with its size.
struct Reply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "text/html; charset=utf-8";
    // The game's own answers are never kept; the site's pages may be, briefly.
    QByteArray cacheControl = "no-store";
    // A page's validator, quoted: a client that holds the same gets 304 and no body.
    QByteArray etag;
    QString filePath;
    QList<std::pair<QByteArray, QByteArray>> headers; // besides the type and the length
};

// The request's headers that a page depends on.
struct RequestHeads {
    QByteArray acceptLanguage;
    QByteArray ifNoneMatch;
};

struct HandlerContext {
    ScoreStore &store;
    const ServerConfig &config;
    RequestHeads heads {};
};

Reply badRequest();
Reply errorReply(int status);

// One handler per address; each checks its whole query before touching the
// store, except the score table, which only takes its language from it.
// The folder's address without its slash: sent on to the folder, relatively,
// so that a path prefix before it is kept.
Reply handleFolder(const QueryValues &q, HandlerContext &ctx);
// The pages for people take their language from "lang=" (English for one the
// game does not speak), or without it from the browser's Accept-Language.
Reply handleHome(const QueryValues &q, HandlerContext &ctx);
Reply handleVersion(const QueryValues &q, HandlerContext &ctx);
Reply handleScoreCheck(const QueryValues &q, HandlerContext &ctx);
Reply handleBestScore(const QueryValues &q, HandlerContext &ctx);
Reply handleSubmit(const QueryValues &q, HandlerContext &ctx);
Reply handleScoreTable(const QueryValues &q, HandlerContext &ctx);
Reply handleDownload(const QueryValues &q, HandlerContext &ctx);
Reply handleSignature(const QueryValues &q, HandlerContext &ctx);
// A best's game drawn: the best score request's keys, and "lang=" if wished.
Reply handleGamePage(const QueryValues &q, HandlerContext &ctx);
Reply handleDebianPackage(const QueryValues &q, HandlerContext &ctx);
Reply handleHomePicture(const QueryValues &q, HandlerContext &ctx);
Reply handleBoardPicture(const QueryValues &q, HandlerContext &ctx);

// Whether an If-None-Match header names this validator.
bool matchesValidator(QByteArrayView ifNoneMatch, QByteArrayView etag);

} // namespace cq
