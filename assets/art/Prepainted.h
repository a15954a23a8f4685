#pragma once
#include <QImage>
#include <QString>

namespace quillora::art {

// The pictures the sign-in window shows at start and the main window's skins, painted when the program
// is built (by quillora-prepaint, with the same painters) and kept in the program as raw pixels (the
// large ones packed), so the first windows of a start cost no painting. A null image for any other
// name; the caller paints it.
QImage prepainted(const QString& name);

// The raw form: a 16-byte header ("QPP1", width, height, QImage::Format as little-endian int32)
// followed by the rows, width * 4 bytes each.
QByteArray rawPicture(const QImage& image);
QImage fromRawPicture(const uchar* data, qsizetype size);

} // namespace quillora::art
