#pragma once
#include "art/Style.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace quillora::art {

enum class ButtonState { Normal, Pressed, Hover };

// The scale the picture being painted is painted at (device pixels to a logical pixel): 1 unless
// paintPicture() paints one at another scale.
qreal paintScale();
// While it lives, pictures are painted at the scale given.
class PaintScale
{
public:
    explicit PaintScale(qreal scale);
    ~PaintScale();
    PaintScale(const PaintScale&) = delete;
    PaintScale& operator=(const PaintScale&) = delete;

private:
    qreal m_previous;
};
// A transparent picture of the logical size, at the paint scale: a painter draws on it in logical
// coordinates and gets a sharp picture at every scale.
QImage canvas(QSize size, QImage::Format format = QImage::Format_ARGB32_Premultiplied);
// The logical size of a picture (its pixels over its device pixel ratio).
QSize logicalSize(const QImage& picture);
QRect logicalRect(const QImage& picture);
// The picture scaled to a logical size, at its own scale.
QImage scaledTo(const QImage& picture, QSize size, Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);

// A rounded picture button with its caption centred; the pressed picture is a shade darker, with the
// caption moved 1 px down and right and a faint inner shadow.
QImage button(QSize size, const QString& caption, const Tint& tint, ButtonState state = ButtonState::Normal);

// A glossy disc with a short symbol text (a glyph or one or two characters) in its middle.
QImage disc(int diameter, const QString& symbol, const Tint& tint, ButtonState state = ButtonState::Normal);

// A panel or window face: gentle gradient, a 1 px frame inset by 3 px, a title strip with the title.
QImage panel(QSize size, const QString& title, const Tint& tint);

// A filled lamp circle on a transparent ground.
QImage lamp(int diameter, const QColor& colour);

// The pointing hand: 32 x 32, index finger up, tip at column 5, row 0. Black outline, white fill,
// transparent elsewhere (a two-colour cursor picture).
QImage handCursor();

// Draws a caption in rect with a soft shadow so it stays legible on pictures.
void drawCaption(QPainter& p, const QRectF& rect, const QString& text, const QColor& colour,
                 double pointSize = 9.0, bool bold = false, int alignment = 0x0084 /* Qt::AlignCenter */);

// Draws a caption with an outline all round it, for a caption whose ground alone does not give it the
// contrast text needs (4.5:1): the outline is the ground the letters stand on.
void drawOutlinedCaption(QPainter& p, const QRectF& rect, const QString& text, const QColor& colour,
                         const QColor& outline, double pointSize = 9.0, bool bold = false,
                         int alignment = 0x0084 /* Qt::AlignCenter */);

// The lowest contrast a colour keeps against the pixels of an area of a picture (transparent pixels
// left out).
double lowestContrast(const QImage& image, const QRectF& area, const QColor& ink);

// The light, rounded bed a panel's list or gallery lies in, framed a shade darker than the panel.
void drawWell(QPainter& p, const QRectF& rect, const Tint& panelTint, int whiteAlpha = 60);

// The product's name as the windows' titles show it: the font's italic, with a shadow offset down
// and to the right.
void drawWordmark(QPainter& p, const QRectF& rect, QFont font, int alignment, const QColor& ink,
                  const QColor& shadow, double shadowOffset = 1.0);

} // namespace quillora::art
