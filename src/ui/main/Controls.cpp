/*
 * Builds the labels, click labels, picture buttons and round status dots of the main window's
 * panels, with every position and size in twips. makeLabel and makeClickLabel share styleLabel for
 * font, alignment, text colour and placement; a click label is always 9 points and gets the hand
 * cursor. makePictureButton takes its size from the normal picture after PressLook has given the
 * pictures, then moves by twips. A dot is placed before setDotLit draws it, because the lamp
 * picture is drawn at the dot's current width.
 */
#include "ui/main/Controls.h"
#include "art/Painters.h"
#include "art/Style.h"
#include "ui/window/HandCursor.h"
#include "ui/window/PictureButton.h"
#include "ui/window/PictureStore.h"
#include "ui/window/Twips.h"

namespace quillora {

static void styleLabel(QLabel* label, int x, int y, int w, int h, const QColor& colour,
                       Qt::Alignment alignment, double pointSize)
{
    label->setFont(art::uiFont(pointSize));
    label->setAlignment(alignment);
    // The colour goes into a copy of the label's palette under WindowText, the role QLabel draws
    // its text with, and the copy is set back so only this label changes.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    placeTw(label, x, y, w, h);
}

QLabel* makeLabel(QWidget* parent, const QString& designerName, int x, int y, int w, int h,
                  const QColor& colour, Qt::Alignment alignment, double pointSize)
{
    auto* label = new QLabel(parent);
    label->setObjectName(designerName);
    styleLabel(label, x, y, w, h, colour, alignment, pointSize);
    return label;
}

PictureButton* makeClickLabel(QWidget* parent, PictureStore& pictures, const QString& designerName, int x,
                              int y, int w, int h, const QColor& colour, Qt::Alignment alignment)
{
    auto* label = new PictureButton(parent, designerName);
    styleLabel(label, x, y, w, h, colour, alignment, 9.0);
    label->setCursor(handCursorShape(pictures));
    return label;
}

PictureButton* makePictureButton(QWidget* parent, PictureStore& pictures, const QString& designerName,
                                 const QString& picture, int x, int y, const QString& toolTip)
{
    auto* button = new PictureButton(parent, designerName);
    PressLook(button, pictures, picture);
    // The size comes from the normal picture PressLook set, so this has to follow it; moveTw then
    // only moves the button.
    button->resize(button->normalPicture().size());
    moveTw(button, x, y);
    button->setCursor(handCursorShape(pictures));
    if (!toolTip.isEmpty())
        button->setToolTip(toolTip);
    return button;
}

QLabel* makeDot(QWidget* parent, const QString& designerName, int x, int y)
{
    auto* dot = new QLabel(parent);
    dot->setObjectName(designerName);
    placeTw(dot, x, y, 150, 150);
    setDotLit(dot, false);
    return dot;
}

void setDotLit(QLabel* dot, bool green)
{
    // The state is kept as the "lit" property as well, and the lamp picture is redrawn at the
    // dot's width, 150 twips square for a dot from makeDot.
    dot->setProperty("lit", green);
    dot->setPixmap(
        QPixmap::fromImage(art::lamp(dot->width(), green ? QColor(0, 255, 0) : QColor(255, 0, 0))));
}

} // namespace quillora
