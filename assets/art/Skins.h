#pragma once
#include <QColor>
#include <QImage>
#include <QString>

namespace quillora::art {

// The main window's sixteen skins by skin code ("01".."16"); an unknown code gives skin 01.
struct SkinColours
{
    QColor ground;  // the window's face
    QColor accent;  // frames, strips and the title
    QColor caption; // captions drawn on the face
};
SkinColours skinColours(const QString& code);

// The face of the main window (8920 x 7230 twips) in the skin of that code, with its frames and the
// captions that sit beside the window's labels.
QImage mainWindowSkin(const QString& code);

} // namespace quillora::art
