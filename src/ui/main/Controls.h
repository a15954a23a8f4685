#pragma once
#include <QColor>
#include <QLabel>

namespace quillora {

class PictureButton;
class PictureStore;

// Small builders for the controls of the main window and its panels; positions and sizes in twips.
QLabel* makeLabel(QWidget* parent, const QString& designerName, int x, int y, int w, int h,
                  const QColor& colour, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
                  double pointSize = 9.0);
// A label that acts as a button (hand cursor, clicked()).
PictureButton* makeClickLabel(QWidget* parent, PictureStore& pictures, const QString& designerName, int x,
                              int y, int w, int h, const QColor& colour,
                              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A picture button with its pair of pictures "<picture>" and "<picture>@down", sized by its picture.
PictureButton* makePictureButton(QWidget* parent, PictureStore& pictures, const QString& designerName,
                                 const QString& picture, int x, int y, const QString& toolTip = QString());
// A round dot of the status area (a shape of the designer), green or red.
QLabel* makeDot(QWidget* parent, const QString& designerName, int x, int y);
void setDotLit(QLabel* dot, bool green);

inline const QColor StatusGreen(0, 110, 0);

} // namespace quillora
