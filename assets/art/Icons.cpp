/*
 * Paints one of the tool icons as line art in a single colour. drawIcon maps a 24-unit grid onto
 * the given box, sets a round-capped pen, and draws the chosen shape from paths, lines, arcs and
 * ellipses. widthScale thickens the strokes, adds an outline behind the glyph icon and enlarges
 * the palette wells. The painter's state is saved on entry and restored on exit, so the caller
 * keeps its own transform, pen, brush and font.
 */
#include "art/Icons.h"
#include "art/Style.h"

#include <QPainter>
#include <QPainterPath>

namespace quillora::art {

void drawIcon(QPainter& p, Icon icon, const QRectF& box, const QColor& stroke, double widthScale)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Every icon is drawn on a 24-unit grid and scaled into the box.
    p.translate(box.topLeft());
    // Separate x and y factors mean a box that is not square stretches the icon instead of leaving
    // margins.
    p.scale(box.width() / 24.0, box.height() / 24.0);
    // Pen width in grid units, aimed at a 2-pixel stroke, since the device width is this value
    // times box.width()/24. A 24 box gives w 2 and 2 px. A 12 box gives w 2 and 1 px. A 48 box
    // gives w 1, which the 1.6 floor below raises to 3.2 px.
    const double w = 2.0 * 24.0 / std::max(24.0, box.width());
    // The 1.6 floor takes over once the box is wider than 30. widthScale then multiplies the
    // width, so a scale of 1.5 turns a 24 box's stroke into 3 px.
    QPen pen(stroke, std::max(w, 1.6) * widthScale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (icon) {
    case Icon::Letter: {
        QFont f = uiFont(10, true);
        f.setPixelSize(17);
        p.setFont(f);
        // Only scales above 1 get a halo. Its pen is (widthScale - 1) * 2 grid units, so a scale
        // of 1.4 gives 0.8. The outline is stroked before the glyph, so the filled text covers the
        // inner half of it.
        if (widthScale > 1.0) {
            // the glyph's halo: its outline stroked as wide as the other icons' strokes grow
            const QFontMetricsF metrics(f);
            const QString glyph = QStringLiteral("字");
            QPainterPath text;
            // The path's baseline is set from the font metrics so the outline centres in the grid
            // like the AlignCenter text drawn below.
            text.addText((24 - metrics.horizontalAdvance(glyph)) / 2,
                         (24 - metrics.height()) / 2 + metrics.ascent(), f, glyph);
            p.strokePath(text,
                         QPen(stroke, (widthScale - 1.0) * 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("字"));
        break;
    }
    case Icon::Home: {
        QPainterPath path;
        path.moveTo(4, 12);
        path.lineTo(12, 4.5);
        path.lineTo(20, 12);
        p.drawPath(path);
        p.drawRect(QRectF(7, 11.5, 10, 8));
        p.drawLine(QPointF(12, 19.5), QPointF(12, 15));
        break;
    }
    case Icon::Cloud: {
        QPainterPath path;
        path.moveTo(6.5, 17);
        // arcTo angles are degrees counter-clockwise from three o'clock, and the negative sweeps
        // run clockwise. The three bumps therefore trace the top from left to right, and
        // closeSubpath draws the flat base.
        path.arcTo(QRectF(2.5, 10, 8, 7), 270, -180);
        path.arcTo(QRectF(6.5, 5, 10, 10), 160, -150);
        path.arcTo(QRectF(14, 9, 8, 8), 100, -190);
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    case Icon::Calendar:
        p.drawRoundedRect(QRectF(4, 6, 16, 14), 2, 2);
        p.drawLine(QPointF(4, 10.5), QPointF(20, 10.5));
        p.drawLine(QPointF(8.5, 4), QPointF(8.5, 8));
        p.drawLine(QPointF(15.5, 4), QPointF(15.5, 8));
        // The brush is set only after the frame and rules are drawn, so just the small date square
        // is filled.
        p.setBrush(stroke);
        p.drawRect(QRectF(13, 14, 3, 3));
        break;
    case Icon::Book:
        p.drawLine(QPointF(12, 7), QPointF(12, 19));
        p.drawPath([] {
            QPainterPath b;
            b.moveTo(12, 7);
            b.quadTo(8, 4.5, 3.5, 5.5);
            b.lineTo(3.5, 17.5);
            b.quadTo(8, 16.5, 12, 19);
            b.quadTo(16, 16.5, 20.5, 17.5);
            b.lineTo(20.5, 5.5);
            b.quadTo(16, 4.5, 12, 7);
            return b;
        }());
        break;
    case Icon::Globe:
        p.drawEllipse(QRectF(4, 4, 16, 16));
        p.drawEllipse(QRectF(8.5, 4, 7, 16));
        p.drawLine(QPointF(4, 12), QPointF(20, 12));
        break;
    case Icon::Folders:
        p.drawPath([] {
            QPainterPath f;
            f.moveTo(3, 7);
            f.lineTo(9, 7);
            f.lineTo(11, 9);
            f.lineTo(21, 9);
            f.lineTo(21, 19);
            f.lineTo(3, 19);
            f.closeSubpath();
            return f;
        }());
        p.drawLine(QPointF(3, 12), QPointF(21, 12));
        break;
    case Icon::Note:
        p.drawLine(QPointF(9, 17), QPointF(9, 5));
        p.drawLine(QPointF(9, 5), QPointF(18, 3.5));
        p.drawLine(QPointF(18, 3.5), QPointF(18, 15));
        p.setBrush(stroke);
        p.drawEllipse(QRectF(4.5, 15, 5, 4));
        p.drawEllipse(QRectF(13.5, 13, 5, 4));
        break;
    case Icon::Notepad:
        p.drawRoundedRect(QRectF(5, 4, 14, 17), 1.5, 1.5);
        for (double y : {9.0, 12.5, 16.0})
            p.drawLine(QPointF(8, y), QPointF(16, y));
        break;
    case Icon::Palette: {
        QPainterPath path;
        path.moveTo(12, 3.5);
        path.cubicTo(19, 3.5, 21, 9, 20.5, 12);
        path.cubicTo(20, 15, 16, 13.5, 15, 15.5);
        path.cubicTo(14, 17.5, 17, 20.5, 12, 20.5);
        path.cubicTo(6, 20.5, 3.5, 16, 3.5, 12);
        path.cubicTo(3.5, 7, 7, 3.5, 12, 3.5);
        p.drawPath(path);
        // four paint wells, in the icon's own colour so every scheme keeps one ink
        const QPointF at[] = {{8, 9}, {12.5, 7.5}, {16.5, 9.5}, {8, 14}};
        // Without a pen each well is a plain filled dot. Its radius stays 1.7 grid units until
        // widthScale passes 1.25, then grows as widthScale * 1.36.
        p.setPen(Qt::NoPen);
        p.setBrush(stroke);
        for (const QPointF& dot : at)
            p.drawEllipse(dot, 1.7 * std::max(1.0, widthScale * 0.8), 1.7 * std::max(1.0, widthScale * 0.8));
        break;
    }
    case Icon::Lock:
        p.drawRoundedRect(QRectF(5, 11, 14, 10), 2, 2);
        // drawArc takes sixteenths of a degree, so 0 to 180 * 16 is the upper half of the ellipse.
        // The short lines below join the arc's ends at y 10 to the body at y 11.
        p.drawArc(QRectF(8, 4, 8, 12), 0, 180 * 16);
        p.drawLine(QPointF(8, 10), QPointF(8, 11));
        p.drawLine(QPointF(16, 10), QPointF(16, 11));
        p.drawLine(QPointF(12, 14.5), QPointF(12, 17.5));
        break;
    case Icon::NewPage:
        p.drawPath([] {
            QPainterPath f;
            f.moveTo(6, 3.5);
            f.lineTo(14, 3.5);
            f.lineTo(18, 7.5);
            f.lineTo(18, 20.5);
            f.lineTo(6, 20.5);
            f.closeSubpath();
            return f;
        }());
        p.drawLine(QPointF(12, 10), QPointF(12, 17));
        p.drawLine(QPointF(8.5, 13.5), QPointF(15.5, 13.5));
        break;
    case Icon::Hide:
        p.drawPath([] {
            QPainterPath e;
            e.moveTo(3, 12);
            e.quadTo(12, 3, 21, 12);
            e.quadTo(12, 21, 3, 12);
            return e;
        }());
        p.drawEllipse(QRectF(9.5, 9.5, 5, 5));
        p.drawLine(QPointF(4.5, 19.5), QPointF(19.5, 4.5));
        break;
    case Icon::Taskbar:
        p.drawRect(QRectF(3, 16, 18, 4));
        p.drawLine(QPointF(12, 4), QPointF(12, 12));
        p.drawLine(QPointF(8.5, 9), QPointF(12, 12.5));
        p.drawLine(QPointF(15.5, 9), QPointF(12, 12.5));
        break;
    case Icon::Figure:
        p.drawEllipse(QRectF(10, 3, 4.5, 4.5));
        p.drawLine(QPointF(12, 8), QPointF(11, 14));
        p.drawLine(QPointF(11, 14), QPointF(8, 20.5));
        p.drawLine(QPointF(11, 14), QPointF(15, 20.5));
        p.drawLine(QPointF(7.5, 11.5), QPointF(16.5, 10));
        break;
    case Icon::Feather:
        p.drawPath([] {
            QPainterPath f;
            f.moveTo(5, 19);
            f.quadTo(7, 6, 19, 4);
            f.quadTo(18, 15, 5, 19);
            return f;
        }());
        p.drawLine(QPointF(5, 19), QPointF(13, 10));
        break;
    case Icon::Glass:
        p.drawRoundedRect(QRectF(4, 4, 16, 16), 2, 2);
        p.drawLine(QPointF(7.5, 12), QPointF(12, 7.5));
        p.drawLine(QPointF(9, 16), QPointF(16, 9));
        break;
    }
    p.restore();
}

} // namespace quillora::art
