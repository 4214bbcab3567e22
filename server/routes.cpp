#include "routes.h"

#include "online/protocole.h"

#include <array>

namespace cq
{

namespace
{

    constexpr Route route(PageServeur page, Handler handler)
    {
        return { cheminPage(page), handler };
    }

    constexpr std::array<Route, 10> kRoutes { {
        { kDossierServeur, handleHome },
        route(PageServeur::Accueil, handleHome),
        route(PageServeur::Version, handleVersion),
        route(PageServeur::VerificationScore, handleScoreCheck),
        route(PageServeur::MeilleurScore, handleBestScore),
        route(PageServeur::InsertionScore, handleSubmit),
        route(PageServeur::MiseAJourScore, handleSubmit),
        route(PageServeur::TableScores, handleScoreTable),
        route(PageServeur::Executable, handleDownload),
        route(PageServeur::Signature, handleSignature),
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
