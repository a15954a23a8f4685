/*
 * Inspects picture bytes by their leading signature and reads them with Qt's image readers,
 * checking the size announced in the header against MaxPixels before any pixels are decoded.
 * naturalSize and decode share readPicture; naturalSize stops after the header. dibToPng turns a
 * device-independent bitmap without a file header into a BMP file by prepending a computed file
 * header. It decodes that file through the same bounded path and re-encodes it as PNG with toPng.
 */
#include "platform/richtext/PictureData.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace quillora::PictureData {

QString sniffKind(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return QStringLiteral("png");
    if (bytes.startsWith("\xff\xd8\xff"))
        return QStringLiteral("jpeg");
    return {};
}

namespace {

// Adds BMP, which sniffKind does not report, so that decode and dibToPng can read bitmaps.
QByteArray formatOf(const QByteArray& bytes)
{
    const QString kind = sniffKind(bytes);
    if (!kind.isEmpty())
        return kind.toLatin1();
    if (bytes.startsWith("BM"))
        return "bmp";
    return {};
}

bool sizeAcceptable(QSize size)
{
    // The product is taken in 64 bits so that large sides cannot overflow int. 8000×5000 is
    // exactly MaxPixels and passes; 8001×5000 fails.
    return size.isValid() && !size.isEmpty() && qint64(size.width()) * size.height() <= MaxPixels;
}

} // namespace

// Reads the picture's header and, when asked, its pixels; nothing for an unknown kind or a picture
// too large to hold.
static QImage readPicture(const QByteArray& bytes, QSize* size, bool pixels)
{
    const QByteArray format = formatOf(bytes);
    if (format.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // size() reads only the header. It is invalid when the reader cannot tell, and sizeAcceptable
    // refuses that.
    const QSize natural = reader.size();
    if (!sizeAcceptable(natural))
        return {};
    // On refusal *size is left untouched, so naturalSize returns an invalid QSize.
    if (size)
        *size = natural;
    return pixels ? reader.read() : QImage();
}

QSize naturalSize(const QByteArray& bytes)
{
    QSize size;
    readPicture(bytes, &size, false);
    return size;
}

QImage decode(const QByteArray& bytes)
{
    return readPicture(bytes, nullptr, true);
}

std::optional<QByteArray> dibToPng(const QByteArray& dib)
{
    // BITMAPINFOHEADER: size, width, height, planes, bit count, compression, image size,
    // resolutions, colours used, colours important.
    if (dib.size() < 16)
        return std::nullopt;
    const auto* d = reinterpret_cast<const uchar*>(dib.constData());
    const quint32 headerSize = qFromLittleEndian<quint32>(d);
    // The header must fit inside the data. 12 selects the core layout below; any other size must
    // be at least 40 bytes.
    if (headerSize < 12 || headerSize > quint32(dib.size()))
        return std::nullopt;
    qint64 width = 0;
    qint64 height = 0;
    quint32 bitCount = 0;
    quint32 compression = 0;
    quint32 coloursUsed = 0;
    if (headerSize == 12) { // the old core header
        width = qFromLittleEndian<quint16>(d + 4);
        height = qFromLittleEndian<quint16>(d + 6);
        bitCount = qFromLittleEndian<quint16>(d + 10);
    } else {
        if (headerSize < 40)
            return std::nullopt;
        width = qFromLittleEndian<qint32>(d + 4);
        // The magnitude is used, since the height field may be negative.
        height = qAbs(qint64(qFromLittleEndian<qint32>(d + 8)));
        bitCount = qFromLittleEndian<quint16>(d + 14);
        compression = qFromLittleEndian<quint32>(d + 16);
        coloursUsed = qFromLittleEndian<quint32>(d + 32);
    }
    if (width <= 0 || height <= 0 || width * height > MaxPixels)
        return std::nullopt;
    qint64 paletteEntries = 0;
    // Up to 8 bits per pixel a palette follows. Zero colours used means the full 2^bitCount
    // entries, for example 256 for 8 bits.
    if (bitCount <= 8)
        paletteEntries = coloursUsed ? qint64(coloursUsed) : (qint64(1) << bitCount);
    if (paletteEntries > 256)
        return std::nullopt;
    const qint64 entrySize = headerSize == 12 ? 3 : 4;
    // Pixel data starts after the 14-byte file header, the info header and the palette. An 8-bit
    // image with a 40-byte header and 256 four-byte entries gives 14 + 40 + 1024 = 1078.
    qint64 offset = 14 + headerSize + paletteEntries * entrySize;
    if (headerSize == 40 && (compression == 3 || compression == 6)) // colour masks follow the header
        offset += compression == 3 ? 12 : 16;
    // offset - 14 is the position within dib. If it lies past the end, the bitmap has no room for
    // pixel data.
    if (offset - 14 > dib.size())
        return std::nullopt;

    QByteArray file;
    file.reserve(14 + dib.size());
    // Only the signature, the file size at byte 2 and the pixel offset at byte 10 are set; the
    // rest stays zero.
    uchar fileHeader[14] = {'B', 'M'};
    qToLittleEndian<quint32>(quint32(14 + dib.size()), fileHeader + 2);
    qToLittleEndian<quint32>(quint32(offset), fileHeader + 10);
    file.append(reinterpret_cast<const char*>(fileHeader), 14);
    file.append(dib);
    // decode applies the MaxPixels check again to the assembled file.
    const QImage image = decode(file);
    if (image.isNull())
        return std::nullopt;
    const QByteArray png = toPng(image);
    if (png.isEmpty()) // e.g. dimensions the PNG encoder refuses
        return std::nullopt;
    return png;
}

QByteArray toPng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed save leaves the array empty, and callers treat that as failure.
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace quillora::PictureData
