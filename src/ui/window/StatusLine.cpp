/*
 * Paints the label itself only while its text is wider than the contents rectangle: the elided
 * text, left-aligned, at the label's own vertical alignment. Otherwise QLabel paints it. Tooltip
 * requests go through answerCutTextTip, which shows the whole text only while it is cut.
 */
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
    return answerCutTextTip(this, event, isCut(), text()) || QLabel::event(event);
}

bool answerCutTextTip(QWidget* control, QEvent* event, bool cut, const QString& whole)
{
    // Any other event, or a control with a tooltip of its own, is left to the control's usual
    // handling.
    if (event->type() != QEvent::ToolTip || !control->toolTip().isEmpty())
        return false;
    if (cut)
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), whole, control);
    else
        QToolTip::hideText();
    return true;
}

} // namespace quillora
