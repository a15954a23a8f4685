#include "art/Painters.h"
#include "art/Stores.h"

#include <QPainter>

namespace quillora::art {

namespace {

// A button of the password panels, normal or pressed ("@down").
QImage buttonPair(const PictureName& name, QSize size, const QString& caption)
{
    if (name.state.isEmpty())
        return button(size, caption, tints::classicBlue());
    if (name.state == QLatin1String("down"))
        return button(size, caption, tints::classicBlue(), ButtonState::Pressed);
    return {};
}

} // namespace

// ksszPIC: the password panel's face with its title and box captions, and its confirm button.
QImage paintksszPIC(const PictureName& name)
{
    const Tint tint{QColor(70, 80, 150)};
    if (name.item == QLatin1String("Confirm"))
        return buttonPair(name, QSize(65, 17), QStringLiteral("确认输入"));
    if (name.item == QLatin1String("Encrypt"))
        return buttonPair(name, QSize(62, 14), QStringLiteral("加密日记"));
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

// jmPIC: the panel that turns the diary's encryption on and off, opened from the password panel.
QImage paintjmPIC(const PictureName& name)
{
    if (name.item == QLatin1String("Close"))
        return buttonPair(name, QSize(65, 17), QStringLiteral("关闭"));
    if (name.item != QLatin1String("Face") || !name.state.isEmpty())
        return {};
    const Tint tint{QColor(70, 80, 150)};
    QImage img = panel(QSize(329, 210), QString(), tint);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawCaption(p, QRectF(0, 1, 329, 18), QStringLiteral("○ 加密日记 ○"), QColor(255, 255, 255), 10, true);
    drawCaption(p, QRectF(8, 92, 104, 17), QStringLiteral("当前登录密码"), QColor(255, 255, 255), 9, false,
                Qt::AlignRight | Qt::AlignVCenter);
    return img;
}

// mmhfPIC: the sign-in window's panel where the recovery code sets a new password.
QImage paintmmhfPIC(const PictureName& name)
{
    if (name.item == QLatin1String("Confirm"))
        return buttonPair(name, QSize(65, 17), QStringLiteral("确认输入"));
    if (name.item == QLatin1String("Close"))
        return buttonPair(name, QSize(65, 17), QStringLiteral("关闭"));
    if (name.item != QLatin1String("Face") || !name.state.isEmpty())
        return {};
    const Tint tint{QColor(70, 80, 150)};
    QImage img = panel(QSize(329, 150), QString(), tint);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawCaption(p, QRectF(0, 1, 329, 18), QStringLiteral("○ 用恢复码重设密码 ○"), QColor(255, 255, 255), 10,
                true);
    const QString captions[] = {QStringLiteral("恢复码"), QStringLiteral("新的登录密码"),
                                QStringLiteral("再输入一次")};
    for (int i = 0; i < 3; ++i)
        drawCaption(p, QRectF(8, 62 + i * 22, 104, 17), captions[i], QColor(255, 255, 255), 9, false,
                    Qt::AlignRight | Qt::AlignVCenter);
    return img;
}

} // namespace quillora::art
