#pragma once
#include <QColor>
#include <QWidget>

namespace quillora {

// A filled circle with an outline, as the sign-in window's lamps and moving dots are drawn.
class Lamp : public QWidget
{
    Q_OBJECT
public:
    Lamp(QWidget* parent, const QString& designerName, const QColor& fill, const QColor& outline);

    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor& fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    QColor m_outline;
};

} // namespace quillora
