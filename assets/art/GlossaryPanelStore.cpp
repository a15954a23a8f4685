#include "art/Painters.h"
#include "art/Stores.h"
#include "platform/Twips.h"

#include <QPainter>

// ZYWpicFORM: the glossary panel "常用中英文输入", its face, its five list-choice buttons and its close
// picture.
//
// Layout the face is drawn for (twips; the panel is 4950 x 1785): the title strip at the top with the
// close picture (270 x 270) at 4620, 40; the five list-choice buttons (849 x 300) in a row at y 600, from
// x 240 in steps of 909; the glossary box at 240, 960 (4485 x 300); the mode row at y 1360 (270 high):
// 设置： from 240, then a lamp (135 x 135) and its label for each of the three modes.
namespace quillora::art {

namespace {
const Tint GlossaryTint{QColor(58, 92, 140)};
} // namespace

QImage paintZYWpicFORM(const PictureName& name)
{
    const bool down = name.state == QLatin1String("down");
    if (!name.state.isEmpty() && !down)
        return {};
    const ButtonState state = down ? ButtonState::Pressed : ButtonState::Normal;
    if (name.item == QLatin1String("Face") && !down) {
        QImage img = panel(sizeTw(4950, 1785), QStringLiteral("常用中英文输入"), GlossaryTint);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // a quiet line between the glossary and the mode row
        p.setPen(QPen(QColor(255, 255, 255, 60), 1));
        p.drawLine(rectTwF(240, 1320, 4485, 0).topLeft(), rectTwF(240, 1320, 4485, 0).topRight());
        return img;
    }
    static const char16_t* const captions[] = {u"一级域名", u"图书相关", u"航海相关", u"民用航空",
                                               u"游戏娱乐"};
    for (int i = 0; i < 5; ++i) {
        if (name.item == QStringLiteral("Picture%1").arg(i + 1))
            return button(sizeTw(849, 300), QString::fromUtf16(captions[i]), tints::amber(), state);
    }
    if (name.item == QLatin1String("Picture6"))
        return disc(sizeTw(270, 270).width(), QStringLiteral("×"), tints::plum(), state);
    return {};
}

} // namespace quillora::art
