#pragma once
#include <QImage>
#include <QString>

namespace quillora::art {

// The pictures the sign-in window and the main window open with (the skins among them), painted when
// the program is built (by quillora-prepaint, with the same painters) and kept in the program as raw
// pixels (the skins packed), so the first windows of a start cost no painting. A null image for any
// other name; the caller paints it.
QImage prepainted(const QString& name);

// The raw form: a 16-byte header ("QPP1", width, height, QImage::Format as little-endian int32)
// followed by the rows, width * 4 bytes each.
QByteArray rawPicture(const QImage& image);
// The picture refers to the pixels where they lie (they have to outlive it), or to the bytes it was
// given, which it keeps.
QImage fromRawPicture(const uchar* data, qsizetype size);
QImage fromRawPicture(QByteArray raw);

} // namespace quillora::art
