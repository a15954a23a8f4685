#include "art/Icons.h"
#include "art/Painters.h"
#include "art/Stores.h"
#include "platform/Twips.h"

#include <QHash>
#include <QPainter>

// ZMRpic, the web search panel of the main window (4980 x 1575): the title strip 网上搜索; the search
// box (120, 450; 3540 x 330) and the search button (3780, 450; 1080 x 330); the caption 搜索引擎 and
// the eight engine buttons, 855 x 300, two rows of four from x 1200 (every 915) at y 900 and 1230.
namespace quillora::art {

namespace {

const Tint SearchTint{QColor(40, 96, 132)};

ButtonState stateOf(const PictureName& name)
{
    return name.state == QLatin1String("down") ? ButtonState::Pressed : ButtonState::Normal;
}

QImage searchBackground()
{
    QImage img = panel(sizeTw(4980, 1575), QString(), SearchTint);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF strip = rectTwF(0, 0, 4980, 360);
    QLinearGradient sg(strip.topLeft(), strip.bottomLeft());
    sg.setColorAt(0, SearchTint.base.darker(115));
    sg.setColorAt(1, SearchTint.base.darker(140));
    p.fillRect(strip, sg);
    drawIcon(p, Icon::Globe, rectTwF(105, 45, 270, 270), Qt::white);
    drawCaption(p, rectTwF(450, 30, 2400, 300), QStringLiteral("网上搜索"), Qt::white, 10.5, true,
                Qt::AlignLeft | Qt::AlignVCenter);
    drawCaption(p, rectTwF(2700, 30, 2160, 300), QStringLiteral("在默认浏览器中打开"), QColor(206, 228, 242),
                9.0, false, Qt::AlignRight | Qt::AlignVCenter);
    // the search box sits in a white well
    drawWell(p, rectTwF(105, 435, 3570, 360), SearchTint, 235);
    drawCaption(p, rectTwF(120, 900, 1020, 630), QStringLiteral("搜索引擎"), Qt::white, 9.0, true,
                Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

} // namespace

QImage paintZMRpic(const PictureName& name)
{
    const ButtonState state = stateOf(name);
    if (name.item == QLatin1String("Background") && name.state.isEmpty())
        return searchBackground();
    if (name.item == QLatin1String("Picture71"))
        return button(sizeTw(1080, 330), QStringLiteral("搜 索"), tints::jade(), state);
    static const QHash<QString, const char*> engines{
        {QStringLiteral("Picture67"), "Google"}, {QStringLiteral("Picture68"), "百度"},
        {QStringLiteral("Picture16"), "网易"},   {QStringLiteral("Picture17"), "新浪"},
        {QStringLiteral("Picture18"), "腾讯"},   {QStringLiteral("Picture19"), "雅虎"},
        {QStringLiteral("Picture20"), "搜狗"},   {QStringLiteral("Picture69"), "3721"},
    };
    if (const auto it = engines.constFind(name.item); it != engines.constEnd())
        return button(sizeTw(855, 300), QString::fromUtf8(it.value()), tints::classicBlue(), state);
    return {};
}

} // namespace quillora::art
