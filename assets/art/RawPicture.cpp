#include "art/Prepainted.h"

#include <QtEndian>

#include <cstring>

namespace quillora::art {

namespace {
constexpr char Magic[4] = {'Q', 'P', 'P', '1'};
constexpr qsizetype HeaderSize = 16;
} // namespace

QByteArray rawPicture(const QImage& picture)
{
    const QImage image =
        picture.depth() == 32 ? picture : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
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

} // namespace quillora::art
