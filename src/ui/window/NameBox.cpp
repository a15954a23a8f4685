/*
 * Shows a line edit's text, when it is wider than the box and the box lacks the focus, as its two
 * ends around an ellipsis, and answers tooltip events with the whole text. textRect() gives the
 * room the text may take; isCut() and shownText() measure against it, and paintEvent() and event()
 * rely on both.
 */
#include "ui/window/NameBox.h"
#include "ui/window/StatusLine.h"

#include <QPainter>
#include <QStyleOptionFrame>

namespace quillora {

namespace {
// The room QLineEdit keeps between its contents' edges and the text.
constexpr int HorizontalMargin = 2;
} // namespace

NameBox::NameBox(QWidget* parent) : QLineEdit(parent) {}

QRect NameBox::textRect() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    // The style's contents area, less the box's own text margins and two pixels on each side: the
    // room the base class draws its text in.
    return contents.marginsRemoved(textMargins()).adjusted(HorizontalMargin, 0, -HorizontalMargin, 0);
}

bool NameBox::isCut() const
{
    return fontMetrics().horizontalAdvance(text()) > textRect().width();
}

QString NameBox::shownText() const
{
    return isCut() ? fontMetrics().elidedText(text(), Qt::ElideMiddle, textRect().width()) : text();
}

void NameBox::paintEvent(QPaintEvent* event)
{
    // With the focus, a text that fits, or a password or hidden echo mode, the base class paints
    // as usual.
    if (hasFocus() || !isCut() || echoMode() != Normal) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.setFont(font());
    painter.drawText(textRect(), Qt::AlignVCenter | Qt::AlignLeft, shownText());
}

bool NameBox::event(QEvent* event)
{
    return answerCutTextTip(this, event, isCut(), text()) || QLineEdit::event(event);
}

} // namespace quillora
