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
    // A large picture kept packed: its pixels are unpacked into a picture of its own.
    const QByteArray unpacked = resource.uncompressedData();
    return fromRawPicture(reinterpret_cast<const uchar*>(unpacked.constData()), unpacked.size()).copy();
}

} // namespace quillora::art
