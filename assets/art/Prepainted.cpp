#include "art/Prepainted.h"

#include <QResource>

// The resources quillora-prepaint made (qrc_prepainted.cpp, from rcc).
int qInitResources_prepainted();

namespace quillora::art {

QImage prepainted(const QString& name)
{
    static const bool registered = (qInitResources_prepainted(), true);
    Q_UNUSED(registered);
    const QResource resource(QStringLiteral(":/prepainted/") + name);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return fromRawPicture(resource.data(), resource.size());
    // A large picture kept packed: its pixels stay where they were unpacked.
    return fromRawPicture(resource.uncompressedData());
}

} // namespace quillora::art
