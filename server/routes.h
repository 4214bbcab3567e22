#pragma once

#include "handlers.h"

#include <QByteArrayView>

namespace cq
{

using Handler = Reply (*)(const QueryValues &, HandlerContext &);

struct Route {
    const char *path;
    Handler handler;
};

// Every address the server answers, in one place.
const Route *findRoute(QByteArrayView path);

// A request as it came on the wire: the method and the raw request target
// ("/path?query", still percent-encoded). Only GET is served.
Reply dispatch(QByteArrayView method, QByteArrayView rawTarget, HandlerContext &ctx);

} // namespace cq
