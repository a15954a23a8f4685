#include "art/Prepainted.h"

#include <QtEndian>

#include <cstring>

namespace quillora::art {

namespace {
constexpr char Magic[4] = {'Q', 'P', 'P', '1'};
constexpr qsizetype HeaderSize = 16;

bool isOpaque(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return true;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return false;
    }
    return true;
}
} // namespace

QByteArray rawPicture(const QImage& picture)
{
    // Kept in the form a raster pixmap holds its pixels in (opaque: RGB32, otherwise premultiplied
    // ARGB), so that QPixmap::fromImage takes the kept pixels as they are instead of converting a copy.
    const QImage image = picture.convertToFormat(isOpaque(picture) ? QImage::Format_RGB32
                                                                   : QImage::Format_ARGB32_Premultiplied);
    QByteArray out(HeaderSize, '\0');
    std::memcpy(out.data(), Magic, 4);
    qToLittleEndian<qint32>(image.width(), out.data() + 4);
    qToLittleEndian<qint32>(image.height(), out.data() + 8);
    qToLittleEndian<qint32>(qint32(image.format()), out.data() + 12);
    const qsizetype row = qsizetype(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y)
        out.append(reinterpret_cast<const char*>(image.constScanLine(y)), row);
    return out;
}

QImage fromRawPicture(const uchar* data, qsizetype size)
{
    if (!data || size < HeaderSize || std::memcmp(data, Magic, 4) != 0)
        return {};
    const int width = qFromLittleEndian<qint32>(data + 4);
    const int height = qFromLittleEndian<qint32>(data + 8);
    const int format = qFromLittleEndian<qint32>(data + 12);
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384 || format <= QImage::Format_Invalid ||
        format >= QImage::NImageFormats || size != HeaderSize + qsizetype(width) * 4 * height)
        return {};
    const uchar* pixels = data + HeaderSize;
    if (reinterpret_cast<quintptr>(pixels) % 4 != 0) { // QImage wants its rows aligned
        QImage copy(width, height, QImage::Format(format));
        if (copy.depth() != 32)
            return {};
        for (int y = 0; y < height; ++y)
            std::memcpy(copy.scanLine(y), pixels + qsizetype(y) * width * 4, size_t(width) * 4);
        return copy;
    }
    // The pixels stay where they are (in the program's own read-only data) until a copy is made.
    const QImage image(pixels, width, height, width * 4, QImage::Format(format));
    return image.depth() == 32 ? image : QImage();
}

QImage fromRawPicture(QByteArray raw)
{
    auto* kept = new QByteArray(std::move(raw));
    uchar* bytes = reinterpret_cast<uchar*>(kept->data());
    const QImage view = fromRawPicture(bytes, kept->size());
    if (view.isNull() || view.constBits() != bytes + HeaderSize) {
        delete kept;
        return view; // nothing, or a copy of its own (rows that were not aligned)
    }
    return QImage(
        bytes + HeaderSize, view.width(), view.height(), view.bytesPerLine(), view.format(),
        [](void* held) { delete static_cast<QByteArray*>(held); }, kept);
}

} // namespace quillora::art
