#pragma once
#include <QLabel>

namespace quillora {

// A window's status line: one line of text in a label of fixed width. A message wider than the line
// is shown from its start, cut at the end with "…", and whole in the tooltip; a centred QLabel would
// cut it at both ends, losing the start that says what happened. text() is always the whole message.
class StatusLine : public QLabel
{
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    // Where a text that does not fit is cut: at its end (a message), or in its middle (a name, whose
    // two ends both tell it from others).
    void setElideMode(Qt::TextElideMode mode) { m_elideMode = mode; }

    // What the line shows now: the message, or its start and "…" when it does not fit.
    QString shownText() const;
    bool isCut() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    Qt::TextElideMode m_elideMode = Qt::ElideRight;
};

// The tooltip of a control that shows its text cut short: the whole text while it is cut, nothing while
// it is whole, unless the control has a tooltip of its own. True when the event was such a request and
// has been answered.
bool answerCutTextTip(QWidget* control, QEvent* event, bool cut, const QString& whole);

} // namespace quillora
