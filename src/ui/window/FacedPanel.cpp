/*
 * A widget that paints its stored picture stretched over its whole rectangle, at the size given.
 */
#include "ui/window/FacedPanel.h"

#include <QPainter>

namespace quillora {

FacedPanel::FacedPanel(QWidget* parent, const QString& designerName, const QPixmap& face, QSize size)
    : QWidget(parent), m_face(face)
{
    setObjectName(designerName);
    resize(size);
}

void FacedPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(rect(), m_face);
}

} // namespace quillora
