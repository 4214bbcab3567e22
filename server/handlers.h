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
    QString filePath;
    QList<std::pair<QByteArray, QByteArray>> headers; // besides the type and the length
};

struct HandlerContext {
    ScoreStore &store;
    const ServerConfig &config;
};

Reply badRequest();
Reply errorReply(int status);

// One handler per address; each checks its whole query before touching the
// store, except the score table, which only takes its language from it.
Reply handleHome(const QueryValues &q, HandlerContext &ctx);
Reply handleVersion(const QueryValues &q, HandlerContext &ctx);
Reply handleScoreCheck(const QueryValues &q, HandlerContext &ctx);
Reply handleBestScore(const QueryValues &q, HandlerContext &ctx);
Reply handleSubmit(const QueryValues &q, HandlerContext &ctx);
Reply handleScoreTable(const QueryValues &q, HandlerContext &ctx);
Reply handleDownload(const QueryValues &q, HandlerContext &ctx);
Reply handleSignature(const QueryValues &q, HandlerContext &ctx);

} // namespace cq
