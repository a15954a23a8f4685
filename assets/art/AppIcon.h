#pragma once
#include <QByteArray>
#include <QIcon>
#include <QImage>

namespace quillora::art {

// The application icon: a blue diary with a clasp and a quill across it. One drawing serves every
// use: painted at any size (the hicolor sizes, the windows' icon at the screen's scale) and written out
// as a scalable picture of the same shapes.
QImage applicationIcon(int size);
QByteArray applicationIconSvg();

// The windows' icon: painted at the size and scale the window system asks for, when it asks.
QIcon applicationWindowIcon();

} // namespace quillora::art
