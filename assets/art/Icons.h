#pragma once
#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace quillora::art {

// The flat vector icons of the main window's tools, drawn with 2 px strokes into a square.
enum class Icon {
    Letter,   // the "字" of the colour and font panel
    Home,     // back to the normal view
    Cloud,    // weather
    Calendar, // date and time
    Book,     // vocabulary box
    Globe,    // glossary (Chinese and English)
    Folders,  // diary categories
    Note,     // music
    Notepad,  // spare text boxes
    Palette,  // interface and skins
    Lock,     // scramble
    NewPage,  // new entry
    Hide,     // hide the window
    Taskbar,  // hide below the task bar
    Figure,   // the walking character
    Feather,  // the plain editor
    Glass,    // the transparent editor
};

// Draws an icon into box in one colour; widthScale widens its strokes (a glow or a halo behind it).
void drawIcon(QPainter& p, Icon icon, const QRectF& box, const QColor& stroke, double widthScale = 1.0);

} // namespace quillora::art
