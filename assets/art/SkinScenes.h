#pragma once
#include <QImage>

namespace quillora::art {

// Paints the scene of skin number index (0 for skin "01" .. 15 for skin "16") over the whole of an
// opaque picture of the main window's size. The frames, the title strip and the captions are laid over
// it afterwards.
void paintSkinScene(int index, QImage& image);

} // namespace quillora::art
