#include "art/Style.h"

#include <QFontDatabase>
#include <cmath>

namespace quillora::art {

Tint Tint::fromHue(int hue, int saturation, int value)
{
    return Tint{QColor::fromHsv(hue, saturation, value)};
}

namespace tints {
Tint classicBlue()
{
    return Tint{QColor(62, 104, 176)};
}
Tint jade()
{
    return Tint{QColor(46, 128, 104)};
}
Tint amber()
{
    return Tint{QColor(176, 112, 30)};
}
Tint plum()
{
    return Tint{QColor(128, 62, 120)};
}
Tint ink()
{
    return Tint{QColor(64, 64, 70)};
}
Tint dusk()
{
    return Tint{QColor(92, 78, 140)};
}
} // namespace tints

QString uiFontFamily()
{
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const char* wanted :
             {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Noto Sans SC", "Source Han Sans SC"}) {
            if (families.contains(QString::fromLatin1(wanted)))
                return QString::fromLatin1(wanted);
        }
        return QString::fromLatin1("Sans Serif");
    }();
    return family;
}

QFont uiFont(double pointSize, bool bold)
{
    QFont f(uiFontFamily());
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

double relativeLuminance(const QColor& c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    double la = relativeLuminance(a), lb = relativeLuminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

} // namespace quillora::art
