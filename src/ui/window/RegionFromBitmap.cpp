#include "ui/window/RegionFromBitmap.h"

#include <QWidget>
#include <vector>

namespace quillora {

namespace {

// The formats whose pixels can be read as 32-bit words without a conversion.
bool isWordFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// A colour as the picture's pixel words hold it.
quint32 asPixelWord(QRgb colour, QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGB32:
        return colour | 0xff000000u;
    case QImage::Format_ARGB32_Premultiplied:
        return qPremultiply(colour);
    default:
        return colour;
    }
}

struct Run
{
    int left;
    int right; // exclusive
    bool operator==(const Run&) const = default;
};

QRegion scan(const QImage& words, quint32 key)
{
    const int w = words.width();
    const int h = words.height();
    // Rectangles in the order a region keeps them: by band top, then left. A band is a stretch of
    // touching rows with the same runs.
    std::vector<QRect> rects;
    std::vector<Run> band;
    std::vector<Run> row;
    int bandTop = 0;
    const auto closeBand = [&](int bottom) {
        for (const Run& r : band)
            rects.emplace_back(QPoint(r.left, bandTop), QPoint(r.right - 1, bottom - 1));
        band.clear();
    };
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const quint32*>(words.constScanLine(y));
        row.clear();
        int x = 0;
        while (x < w) {
            while (x < w && line[x] == key)
                ++x;
            if (x == w)
                break;
            const int start = x;
            while (x < w && line[x] != key)
                ++x;
            row.push_back({start, x}); // a run at the row's end closes with right = W
        }
        if (row == band && !band.empty())
            continue; // the same runs as the row above: the band grows by this row
        closeBand(y);
        band.swap(row);
        bandTop = y;
    }
    closeBand(h);

    QRegion region;
    if (!rects.empty())
        region.setRects(rects.data(), int(rects.size()));
    return region;
}

} // namespace

QRegion RegionFromBitmap(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const QImage words =
        isWordFormat(picture.format()) ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    return scan(words, reinterpret_cast<const quint32*>(words.constScanLine(0))[0]);
}

QRegion RegionFromBitmap(const QImage& picture, QRgb key)
{
    if (picture.isNull())
        return {};
    const QImage words =
        isWordFormat(picture.format()) ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    return scan(words, asPixelWord(key, words.format()));
}

void applyRegion(QWidget* window, const QRegion& region)
{
    if (region.isEmpty())
        window->clearMask();
    else
        window->setMask(region);
    window->update();
}

QRegion logicalOutline(const QImage& picture)
{
    const qreal scale = picture.devicePixelRatio();
    if (scale == 1.0)
        return RegionFromBitmap(picture);
    // A window's outline is made of whole logical pixels (the window system scales it): each takes the
    // key colour or not by the device pixel at its middle, so the outline follows the figure painted
    // at the scale, to the logical pixel.
    const QSize size = picture.deviceIndependentSize().toSize();
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage sampled(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        const int sy = qMin(source.height() - 1, int((y + 0.5) * scale));
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        auto* to = reinterpret_cast<QRgb*>(sampled.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            to[x] = from[qMin(source.width() - 1, int((x + 0.5) * scale))];
    }
    // The key is the picture's own top-left pixel, as at scale 1.
    return RegionFromBitmap(sampled, source.pixel(0, 0));
}

void shapeToPicture(QWidget* window, const QImage& picture)
{
    // A window of fixed size keeps being fixed, at the picture's logical size.
    const QSize size = picture.deviceIndependentSize().toSize();
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(size);
    else
        window->resize(size);
    applyRegion(window, logicalOutline(picture));
}

} // namespace quillora
