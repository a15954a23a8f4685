#pragma once
#include <QPixmap>
#include <QWidget>

namespace quillora {

// A panel inside a window whose face is one picture from the store, drawn over its whole area.
class FacedPanel : public QWidget
{
    Q_OBJECT
public:
    FacedPanel(QWidget* parent, const QString& designerName, const QPixmap& face, QSize size);
    const QPixmap& face() const { return m_face; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_face;
};

} // namespace quillora
