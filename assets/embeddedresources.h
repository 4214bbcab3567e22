#pragma once

#include <QByteArrayView>
#include <QString>

namespace cq
{

// The pictures and sounds live in a static library, whose resource
// registration the linker would drop unless something asks for it: every
// reader of the embedded files goes through here first.
void ensureEmbeddedResources();

// The bytes of an embedded file, read in place (the files are stored
// uncompressed); empty when there is no such file.
QByteArrayView embeddedBytes(const QString &resourcePath);

} // namespace cq
