#pragma once
#include <QPainter>
#include <QSize>

namespace quillora::art {

// The scene of start picture 1..14 (under the sign-in furniture).
void paintStartScene(QPainter& p, QSize size, int number);
// The scene of zodiac picture 1..12: the sign's glyph, its constellation and its name.
void paintZodiacScene(QPainter& p, QSize size, int sign);

} // namespace quillora::art
