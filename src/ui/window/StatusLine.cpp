#include "ui/window/StatusLine.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace quillora {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {}

bool StatusLine::isCut() const
{
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

QString StatusLine::shownText() const
{
    return isCut() ? fontMetrics().elidedText(text(), m_elideMode, contentsRect().width()) : text();
}

void StatusLine::paintEvent(QPaintEvent* event)
{
    if (!isCut()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    painter.drawText(contentsRect(), Qt::AlignLeft | vertical, shownText());
}

bool StatusLine::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (isCut())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

} // namespace quillora
