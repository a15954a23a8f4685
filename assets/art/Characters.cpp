#include "art/Characters.h"
#include "art/CharacterRig.h"
#include "art/Painters.h"

namespace quillora::art {

namespace {

using Painter = void (*)(rig::Figure&, double);

struct Character
{
    Painter paint;
    double stillPhase; // the pose the still picture shows
    const char* toolTip;
    const char* name;
};

const Character characters[CharacterCount] = {
    {&rig::paintWalker, 0.25, "行走的人", "人物一"},
    {&rig::paintSwimmingDog, 0.0, "小狗游泳", "小狗游泳"},
    {&rig::paintSchoolChild, 0.25, "上学", "儿童上学"},
    {&rig::paintDinosaur, 0.3, "恐龙", "小恐龙"},
    {&rig::paintFrog, 0.1, "青蛙", "蛙游"},
    {&rig::paintCat, 0.2, "猫", "猫"},
    {&rig::paintDolphin, 0.45, "海豚", "海豚"},
    {&rig::paintClown, 0.1, "小丑", "小丑"},
    {&rig::paintLion, 0.2, "狮子", "狮子"},
    {&rig::paintSkippingGirl, 0.5, "新增人物", "人物二"},
};

bool valid(int character)
{
    return character >= 0 && character < CharacterCount;
}

// The figure is painted smoothly on a clear ground; then every pixel at least half covered becomes a pixel
// of the figure in its own colour (never mixed with the ground) and every other pixel the key. So the
// outline is crisp and no pixel near the edge takes a colour close to the key.
QImage onKey(Painter paint, double phase)
{
    QImage painted = canvas(QSize(CharacterSize, CharacterSize));
    {
        rig::Figure figure(painted);
        paint(figure, phase);
    }
    // At a scale the decision is made for each device pixel: the outline is as fine as the screen.
    const QImage straight = painted.convertToFormat(QImage::Format_ARGB32);
    const int side = straight.width();
    QImage out(side, side, QImage::Format_RGB32);
    out.setDevicePixelRatio(straight.devicePixelRatio());
    const QRgb key = CharacterKey.rgb();
    for (int y = 0; y < side; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < side; ++x) {
            QRgb c = qAlpha(in[x]) >= 128 ? qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x])) : key;
            if (qAlpha(in[x]) >= 128 && c == key)
                c = qRgb(254, 0, 254);
            line[x] = c;
        }
    }
    // The top-left pixel gives the key: it is never part of a figure.
    out.setPixel(0, 0, key);
    return out;
}

} // namespace

QImage characterFrame(int character, int frame)
{
    if (!valid(character) || frame < 1 || frame > CharacterFrameCount)
        return {};
    return onKey(characters[character].paint, double(frame - 1) / CharacterFrameCount);
}

QImage characterStill(int character)
{
    if (!valid(character))
        return {};
    return onKey(characters[character].paint, characters[character].stillPhase);
}

QString characterFrameName(int character, int frame)
{
    return QStringLiteral("vryifua/Character%1Frame%2").arg(character).arg(frame, 2, 10, QLatin1Char('0'));
}

QString characterStillName(int character)
{
    return QStringLiteral("vryifua/Still%1").arg(character);
}

QString characterToolTip(int character)
{
    return valid(character) ? QString::fromUtf8(characters[character].toolTip) : QString();
}

QString characterName(int character)
{
    return valid(character) ? QString::fromUtf8(characters[character].name) : QString();
}

} // namespace quillora::art
