/*
 * Registers the embedded resources once per process, whichever thread asks first, and hands out
 * views of their bytes without copying them.
 */
#include "assets/embeddedresources.h"

#include <QResource>
#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initEmbeddedResources()
{
    Q_INIT_RESOURCE(cqembedded);
}

namespace cq
{

void ensureEmbeddedResources()
{
    static std::once_flag once;
    std::call_once(once, initEmbeddedResources);
}

QByteArrayView embeddedBytes(const QString &resourcePath)
{
    ensureEmbeddedResources();
    const QResource resource(resourcePath);
    // A compressed entry is refused, since the view would show packed bytes instead of the file.
    if (!resource.isValid() || resource.data() == nullptr
        || resource.compressionAlgorithm() != QResource::Compression::NoCompression)
        return {};
    return QByteArrayView(reinterpret_cast<const char *>(resource.data()), resource.size());
}

} // namespace cq
