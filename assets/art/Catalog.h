#pragma once
#include <QImage>
#include <QString>
#include <QStringList>

namespace quillora::art {

// Every named picture of the program is "<store>/<picture>", where <store> is the designer name of
// the picture store window that holds it (Form2, HFAN, button1frm, ...) or of the window that keeps it
// in its own hidden controls, and <picture> is the designer name of the control it belongs to.
// A picture button's pressed picture adds "@down", a hover picture "@hover":
//   "Form2/HandCursor", "HFAN/Picture3", "HFAN/Picture3@down".
// Pictures of numbered sets put the number last: "qxpic/Weather07", "tuPM/Gallery103".
//
// Each store is painted by one function of the art library; paintPicture() gives a null image for a
// name that no store knows.
//
// At a scale above 1 the picture has that many device pixels to a logical one (its device pixel ratio
// says so) and the same logical size: each painter draws at the scale.
// A scale of 0 is the scale of the picture being painted (1 outside a painter): a painter that uses
// another picture gets it at its own scale.
QImage paintPicture(const QString& name, qreal scale = 0);
QStringList storeNames();

// "HFAN/Picture3@down" -> {"HFAN", "Picture3", "down"}.
struct PictureName
{
    QString store;
    QString item;
    QString state;
};
PictureName splitPictureName(const QString& name);

} // namespace quillora::art
