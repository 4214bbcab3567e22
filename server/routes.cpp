/*
 * Maps each address to its handler and runs the one a request asks for. dispatch() splits the raw
 * target at the first "?", decodes the path, finds the route, checks the method, decodes the query
 * and only then calls the handler. A handler therefore sees only a known path, GET or HEAD, and a
 * query that decoded whole.
 */
#include "routes.h"

#include "online/protocole.h"
#include "siteframe.h"

#include <array>

namespace cq
{

namespace
{

    constexpr Route route(PageServeur page, Handler handler)
    {
        return { cheminPage(page), handler };
    }

    // The size must match the list: an entry too many does not compile, but one too few leaves a
    // route with null pointers. Both submission addresses share one handler.
    constexpr std::array<Route, 14> kRoutes { {
        { kDossierServeur, handleFolder },
        route(PageServeur::Accueil, handleHome),
        route(PageServeur::Version, handleVersion),
        route(PageServeur::VerificationScore, handleScoreCheck),
        route(PageServeur::MeilleurScore, handleBestScore),
        route(PageServeur::InsertionScore, handleSubmit),
        route(PageServeur::MiseAJourScore, handleSubmit),
        route(PageServeur::TableScores, handleScoreTable),
        route(PageServeur::Executable, handleDownload),
        route(PageServeur::Signature, handleSignature),
        // The site's own pages, beside the game's.
        { kCheminPartieDessinee, handleGamePage },
        { kCheminPaquetDebian, handleDebianPackage },
        { kCheminImageAccueil, handleHomePicture },
        { kCheminImagePlateau, handleBoardPicture },
    } };

} // namespace

// Compares the whole path exactly, so case and a final slash matter. The result points into the
// constant table and stays valid; null means no such address.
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
    // Decoded before the lookup, so an encoded spelling of a known path finds its route. A path
    // that cannot be decoded gives 400, an unknown one 404.
    const auto path = percentDecode(mark < 0 ? rawTarget : rawTarget.first(mark));
    const Route *route = path ? findRoute(*path) : nullptr;
    if (!route)
        return errorReply(path ? 404 : 400);
    // HEAD is answered as GET is; the HTTP library leaves the body out.
    if (method != "GET" && method != "HEAD") {
        Reply r = errorReply(405);
        r.headers.append(std::pair<QByteArray, QByteArray>("Allow", "GET, HEAD"));
        return r;
    }
    // Decoded once, fully: a query the decoder refuses is refused whole.
    const auto query = decodeQuery(mark < 0 ? QByteArrayView() : rawTarget.sliced(mark + 1));
    if (!query)
        return badRequest();
    Reply reply = route->handler(*query, ctx);
    if (reply.status == 200 && !reply.etag.isEmpty()) {
        reply.headers.append(std::pair<QByteArray, QByteArray>("ETag", reply.etag));
        if (matchesValidator(ctx.heads.ifNoneMatch, reply.etag)) {
            reply.status = 304;
            reply.body.clear();
        }
    }
    return reply;
}

} // namespace cq
