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

void shapeToPicture(QWidget* window, const QImage& picture)
{
    // A window of fixed size keeps being fixed, at the picture's size.
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(picture.size());
    else
        window->resize(picture.size());
    applyRegion(window, RegionFromBitmap(picture));
}

} // namespace quillora
