#include "art/Style.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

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

namespace {

// Whether the system's font configuration says to draw \a family without hinting, as WenQuanYi
// Micro Hei's own rule does. Qt 6.4 reads only the hint style and hints such a font anyway, which
// the font did not ask for, and which costs FreeType's auto-hinter an analysis of the whole CJK
// font before the first character can be drawn.
bool configuredWithoutHinting(const QString& family)
{
    FcPattern* pattern = FcPatternCreate();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcBool hinting = FcTrue;
    if (match) {
        FcPatternGetBool(match, FC_HINTING, 0, &hinting);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return !hinting;
}

struct UiFace
{
    QString family;
    bool unhinted = false;
};

const UiFace& uiFace()
{
    static const UiFace face = [] {
        UiFace chosen{QString::fromLatin1("Sans Serif")};
        const QStringList families = QFontDatabase::families();
        for (const char* wanted :
             {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Noto Sans SC", "Source Han Sans SC"}) {
            if (families.contains(QString::fromLatin1(wanted))) {
                chosen.family = QString::fromLatin1(wanted);
                break;
            }
        }
        chosen.unhinted = configuredWithoutHinting(chosen.family);
        return chosen;
    }();
    return face;
}

} // namespace

QString uiFontFamily()
{
    return uiFace().family;
}

QFont uiFont(double pointSize, bool bold)
{
    const UiFace& face = uiFace();
    QFont f(face.family);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    if (face.unhinted)
        f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void useUiFontForApplication()
{
    QGuiApplication::setFont(uiFont(9));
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
