#pragma once
#include <QColor>
#include <QWidget>

namespace quillora {

// A round lamp: a filled circle with a thin outline, the size of the control. The sign-in window's
// lamps, its moving dots and the main window's status lamps are lamps. A lamp with an outline colour
// of its own is painted straight onto the face; one without shows the art library's lamp picture of its
// fill, outlined in a darker shade. Mouse events pass through it.
class Lamp : public QWidget
{
    Q_OBJECT
public:
    Lamp(QWidget* parent, const QString& designerName, const QColor& fill, const QColor& outline = QColor());

    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor& fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    QColor m_outline;
};

} // namespace quillora
