#pragma once
#include <QColor>
#include <QFont>
#include <QString>

namespace quillora::art {

// The one visual language of the program: a base hue from which every tint is derived.
struct Tint
{
    QColor base; // the button or panel fill at its middle
    QColor text = QColor(255, 255, 255);

    QColor light() const { return base.lighter(125); }
    QColor dark() const { return base.darker(125); }
    QColor border() const { return base.darker(150); }
    static Tint fromHue(int hue, int saturation = 110, int value = 170);
};

// Named tints used across windows.
namespace tints {
Tint classicBlue(); // buttons of the sign-in family
Tint jade();
Tint amber();
Tint plum();
Tint ink();
Tint dusk();
} // namespace tints

// The CJK sans of the program: WenQuanYi Micro Hei or Noto Sans CJK, whichever fontconfig gives,
// unhinted where the system's font configuration says so for it.
QFont uiFont(double pointSize = 9.0, bool bold = false);
QString uiFontFamily();
// Makes uiFont(9) the application's font, as the program does at start: a font that a painter or a
// control does not spell out in full takes the rest (hinting, antialiasing) from it, so the pictures
// painted at build are painted with it too.
void useUiFontForApplication();

// WCAG relative luminance (0 black .. 1 white) and the contrast ratio of two colours (1..21); text must
// keep at least 4.5 against its ground.
inline constexpr double MinimumTextContrast = 4.5;
double relativeLuminance(const QColor& c);
double contrastRatio(const QColor& a, const QColor& b);

} // namespace quillora::art
