#pragma once
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

namespace quillora::art {

// The number (1..16) of the main window's skin that a skin code stands for: "01" to "16" are the
// sixteen skins, every other code stands for skin 1.
int skinNumber(const QString& code);

// The colours of a skin, all derived from its base hue.
struct SkinColours
{
    QColor ground;  // the frosted panels laid over the scene where text sits
    QColor accent;  // frame lines
    QColor caption; // captions drawn on the face
    QColor band;    // the title strip behind the white product title
};
SkinColours skinColours(const QString& code);

// The inks the main window writes its own labels with, which every skin has to carry at 4.5:1: the date,
// the weekday and the status line in green, the values of the status area in navy, the naming options
// in the text colour of the desktop (black).
namespace labelInk {
inline const QColor green{0, 110, 0};
inline const QColor navy{20, 40, 90};
inline const QColor black{0, 0, 0};
} // namespace labelInk

// A caption the skin writes on the face: where, what and in which colour.
struct SkinCaption
{
    QRectF rect;
    QString text;
    QColor colour;
    double pointSize = 9.0;
    bool bold = false;
};
std::vector<SkinCaption> mainWindowCaptions(const QString& code);

// The face of the main window (8920 x 7230 twips) in the skin of that code: the skin's scene, the
// frosted frames around the window's regions, the title strip and the captions beside the labels.
QImage mainWindowSkin(const QString& code);
// The same face before its captions are written: the ground the captions and labels sit on.
QImage mainWindowGround(const QString& code);

} // namespace quillora::art
