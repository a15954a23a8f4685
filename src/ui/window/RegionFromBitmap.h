#pragma once
#include <QImage>
#include <QRegion>

class QWidget;

namespace quillora {

// The outline of a picture: every pixel whose colour differs from the key colour, as the union of the
// one-pixel-high runs of such pixels, row by row. Pixels are compared by their whole 32-bit value (an
// opaque picture by its RGB colour). An empty region when every pixel has the key colour.
//
// The runs of a row never reach into the next row. The region is built in one pass, with rows of equal
// runs that touch merged into one band, so it is the very region that uniting the runs one by one
// gives, at the cost of a scan.
QRegion RegionFromBitmap(const QImage& picture); // key: the colour of the top-left pixel
QRegion RegionFromBitmap(const QImage& picture, QRgb key);

// The outline of a picture in logical pixels, whatever its device pixel ratio (key: the top-left pixel).
QRegion logicalOutline(const QImage& picture);

// Clips the window to the region and redraws it; an empty region gives the full rectangle back.
void applyRegion(QWidget* window, const QRegion& region);

// Sizes the window to the picture and clips it to the picture's outline (key: the top-left pixel).
void shapeToPicture(QWidget* window, const QImage& picture);

} // namespace quillora
