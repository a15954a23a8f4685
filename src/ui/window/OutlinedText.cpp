/*
 * Outlines a label's text by filtering its paint events: a TextOutliner, a child of the label,
 * paints the style's ground, then the text in the outline colour at each of the eight one-pixel
 * offsets around it, then the text itself on top.
 */
#include "ui/window/OutlinedText.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>

namespace quillora {

namespace {

class TextOutliner : public QObject
{
public:
    TextOutliner(QLabel* label, const QColor& outline) : QObject(label), m_label(label), m_outline(outline) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A label showing a picture, or any event but its own label's paint, goes on to QLabel
        // untouched.
        if (watched != m_label || event->type() != QEvent::Paint || !m_label->pixmap().isNull())
            return false;
        QPainter p(m_label);
        // The label's ground and frame, as its style sheet draws them.
        QStyleOption option;
        option.initFrom(m_label);
        m_label->style()->drawPrimitive(QStyle::PE_Widget, &option, &p, m_label);
        const QRect r = m_label->contentsRect();
        const int alignment = int(m_label->alignment());
        p.setFont(m_label->font());
        p.setPen(m_outline);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx != 0 || dy != 0)
                    p.drawText(r.translated(dx, dy), alignment, m_label->text());
            }
        }
        p.setPen(m_label->palette().color(m_label->foregroundRole()));
        p.drawText(r, alignment, m_label->text());
        // True stops QLabel's own paint, which would draw the text again without the outline.
        return true;
    }

private:
    QLabel* m_label;
    QColor m_outline;
};

} // namespace

void outlineText(QLabel* label, const QColor& outline)
{
    label->installEventFilter(new TextOutliner(label, outline));
}

} // namespace quillora
