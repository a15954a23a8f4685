#pragma once
#include <QLineEdit>

namespace quillora {

// An input box for an entry's name. A name wider than the box is shown whole while the box has the
// focus (to be edited as usual) and, without it, with its start and its end and "…" between them, the
// whole name in the tooltip: a diary's names differ at both ends ("2010年09月02日18时42分06秒"), so
// neither end may be cut away. text() is always the whole name.
class NameBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit NameBox(QWidget* parent = nullptr);

    // What the box shows without the focus: the name, or its two ends around "…" when it does not fit.
    QString shownText() const;
    bool isCut() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRect textRect() const;
};

} // namespace quillora
