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
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return fromRawPicture(resource.data(), resource.size());
}

} // namespace quillora::art
