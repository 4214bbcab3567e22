#include "routes.h"

#include <array>

namespace cq
{

namespace
{

    constexpr std::array<Route, 10> kRoutes { {
        { "/cqroyale", handleHome },
        { "/cqroyale/", handleHome },
        { "/cqroyale/cqroyale_sendversion.php", handleVersion },
        { "/cqroyale/cqroyale_meilleur_temps.php", handleScoreCheck },
        { "/cqroyale/cqroyale_recupere_scores.php", handleBestScore },
        { "/cqroyale/cqroyale_insert_score.php", handleSubmit },
        { "/cqroyale/cqroyale_update_score.php", handleSubmit },
        { "/cqroyale/cqroyale_affiche_scores.php", handleScoreTable },
        { "/cqroyale/telechargement/CQRoyale.exe", handleDownload },
        { "/cqroyale/telechargement/CQRoyale.exe.sig", handleSignature },
    } };

} // namespace

const Route *findRoute(QByteArrayView path)
{
    for (const Route &r : kRoutes) {
        if (path == QByteArrayView(r.path))
            return &r;
    }
    return nullptr;
}

Reply dispatch(QByteArrayView method, QByteArrayView rawTarget, HandlerContext &ctx)
{
    const qsizetype mark = rawTarget.indexOf('?');
    const auto path = percentDecode(mark < 0 ? rawTarget : rawTarget.first(mark));
    const Route *route = path ? findRoute(*path) : nullptr;
    if (!route)
        return errorReply(path ? 404 : 400);
    if (method != "GET") {
        Reply r = errorReply(405);
        r.headers.append(std::pair<QByteArray, QByteArray>("Allow", "GET"));
        return r;
    }
    // Decoded once, fully: a query the decoder refuses is refused whole.
    const auto query = decodeQuery(mark < 0 ? QByteArrayView() : rawTarget.sliced(mark + 1));
    if (!query)
        return badRequest();
    return route->handler(*query, ctx);
}

} // namespace cq
