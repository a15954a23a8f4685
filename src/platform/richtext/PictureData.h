#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace quillora {

// Pictures are kept in the document as the bytes they arrived in; these helpers look into them
// without ever allocating more than a bounded picture.
namespace PictureData {

constexpr qint64 MaxPixels = 40'000'000;

// "png" or "jpeg" when the bytes start like one, else empty.
QString sniffKind(const QByteArray& bytes);

// Pixel size read from the picture's header only; invalid when unknown or beyond MaxPixels.
QSize naturalSize(const QByteArray& bytes);

// Decodes PNG, JPEG or BMP bytes; a null image for anything else or anything too large.
QImage decode(const QByteArray& bytes);

// A device-independent bitmap (as RTF's \dibitmap carries it, without a file header) as PNG bytes.
std::optional<QByteArray> dibToPng(const QByteArray& dib);

// PNG bytes of an image.
QByteArray toPng(const QImage& image);

} // namespace PictureData
} // namespace quillora
