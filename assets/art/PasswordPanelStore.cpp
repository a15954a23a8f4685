#include "art/Painters.h"
#include "art/Stores.h"

#include <QPainter>

namespace quillora::art {

// ksszPIC: the password panel's face with its title and box captions, and its confirm button.
QImage paintksszPIC(const PictureName& name)
{
    const Tint tint{QColor(70, 80, 150)};
    if (name.item == QLatin1String("Confirm")) {
        if (name.state.isEmpty())
            return button(QSize(65, 17), QStringLiteral("确认输入"), tints::classicBlue());
        if (name.state == QLatin1String("down"))
            return button(QSize(65, 17), QStringLiteral("确认输入"), tints::classicBlue(),
                          ButtonState::Pressed);
        return {};
    }
    if (name.item != QLatin1String("Face") || !name.state.isEmpty())
        return {};
    QImage img = panel(QSize(329, 98), QString(), tint);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawCaption(p, QRectF(0, 1, 329, 18), QStringLiteral("○ 快速重新设置登录密码 ○"), QColor(255, 255, 255),
                10, true);
    // captions left of the four boxes (rows at 300, 570, 840 and 1110 twips, 255 high)
    const QString captions[] = {QStringLiteral("输入原用户名"), QStringLiteral("输入改后用户名"),
                                QStringLiteral("输入原登陆密码"), QStringLiteral("输入现登陆密码")};
    for (int i = 0; i < 4; ++i)
        drawCaption(p, QRectF(8, 20 + i * 18, 104, 17), captions[i], QColor(255, 255, 255), 9, false,
                    Qt::AlignRight | Qt::AlignVCenter);
    return img;
}

} // namespace quillora::art
