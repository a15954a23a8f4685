#pragma once
#include <QColor>
#include <QImage>
#include <QString>

// The ten animated characters of the character window: each a cycle of ten 64 x 64 frames and a still
// picture, flat vector figures on the key colour. Every pixel is either exactly the key or a colour of
// the figure, so the outline cut from the top-left pixel's colour is the figure itself.
namespace quillora::art {

inline constexpr int CharacterCount = 10;
inline constexpr int CharacterFrameCount = 10;
inline constexpr int CharacterSize = 64;
// The key colour of the frames and still pictures; no figure pixel has it.
inline const QColor CharacterKey{255, 0, 255};

// Frame 1 .. 10 of character 0 .. 9; a null image outside those ranges.
QImage characterFrame(int character, int frame);
// The character standing for itself in the chooser and on the main window.
QImage characterStill(int character);

// "vryifua/Character3Frame07" and "vryifua/Still3": the names the picture store gives them.
QString characterFrameName(int character, int frame);
QString characterStillName(int character);

// The window that shows every frame (vryifua): a row for each character, a column for each frame, in twips.
inline constexpr int FrameStoreCellTw = 990;
inline constexpr int FrameStoreGridLeftTw = 1260;
inline constexpr int FrameStoreGridTopTw = 690;
inline constexpr int FrameStoreWidthTw = FrameStoreGridLeftTw + CharacterFrameCount * FrameStoreCellTw + 210;
inline constexpr int FrameStoreHeightTw = FrameStoreGridTopTw + CharacterCount * FrameStoreCellTw + 210;

// The character window's tooltip of each chooser button and the name shown after choosing it.
QString characterToolTip(int character);
QString characterName(int character);

} // namespace quillora::art
