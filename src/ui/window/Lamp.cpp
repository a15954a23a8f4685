/*
 * Draws a lamp that lets mouse events through. Without a valid outline colour it paints
 * art::lamp's image at the widget's width. Otherwise it paints an antialiased filled ellipse with
 * a one-pixel outline.
 */
#include "ui/window/Lamp.h"
#include "art/Painters.h"

#include <QPainter>

namespace quillora {

Lamp::Lamp(QWidget* parent, const QString& designerName, const QColor& fill, const QColor& outline)
    : QWidget(parent), m_fill(fill), m_outline(outline)
{
    setObjectName(designerName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Lamp::setFillColor(const QColor& fill)
{
    m_fill = fill;
    // Repaints so the new fill shows at once.
    update();
}

void Lamp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_outline.isValid()) {
        p.drawImage(0, 0, art::lamp(width(), m_fill));
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_outline, 1));
    p.setBrush(m_fill);
    // The half-pixel inset keeps the one-pixel pen inside the widget, so the outline is not
    // clipped.
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace quillora
