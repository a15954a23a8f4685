/*
 * Paints the pictures of the lbPIC and rjlbPIC stores and of BYpicform, each chosen by the item
 * (and for buttons the state) of a PictureName. A "Face" item gets a tinted panel at a fixed twip
 * size with captions and darkened fields painted over it. Button items become captioned buttons or
 * a close disc in the normal or pressed look, and any item not listed yields a null image. All
 * captions share the white, 9 pt, left-aligned style of leftCaption.
 */
#include "art/Painters.h"
#include "art/Stores.h"
#include "platform/Twips.h"

#include <QHash>
#include <QPainter>
#include <cmath>

namespace quillora::art {

namespace {

// Only the state "down" counts as pressed; an empty or any other state paints the normal look.
ButtonState stateOf(const PictureName& name)
{
    return name.state == QLatin1String("down") ? ButtonState::Pressed : ButtonState::Normal;
}

void leftCaption(QPainter& p, const QRectF& r, const QString& text, const QColor& colour = Qt::white)
{
    drawCaption(p, r, text, colour, 9.0, false, Qt::AlignLeft | Qt::AlignVCenter);
}

// The diary list panel: title, 列表编号 at the top right, 所选标题 and 操作控制 along the bottom.
QImage listPanel()
{
    QImage img = panel(sizeTw(6180, 3435), QStringLiteral("日记列表选择控制面板"), tints::classicBlue());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    leftCaption(p, rectTwF(3900, 130, 1020, 200), QStringLiteral("列表编号"));
    leftCaption(p, rectTwF(120, 2760, 750, 255), QStringLiteral("所选标题"));
    leftCaption(p, rectTwF(60, 3060, 760, 300), QStringLiteral("操作控制"));
    // the sunken fields of the two labels
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(rectTwF(4920, 115, 1140, 215), 3, 3);
    p.drawRoundedRect(rectTwF(860, 2760, 5200, 255), 3, 3);
    return img;
}

// The category panel: 日记类别选择 at the top left, 日记类别修改 and 序号 along the bottom.
QImage categoryPanel()
{
    QImage img = panel(sizeTw(4935, 1470), QString(), tints::classicBlue());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient spans the strip's height in pixels (330 twips through rectTwF), matching the
    // rectangle it fills two lines below, so it runs from top to bottom of the strip exactly once.
    QLinearGradient strip(0, 0, 0, rectTwF(0, 0, 0, 330).height());
    strip.setColorAt(0, tints::classicBlue().base.darker(115));
    strip.setColorAt(1, tints::classicBlue().base.darker(135));
    p.fillRect(rectTwF(0, 0, 4935, 330), strip);
    drawCaption(p, rectTwF(120, 105, 1200, 225), QStringLiteral("日记类别选择"), Qt::white, 9.0, true,
                Qt::AlignLeft | Qt::AlignVCenter);
    leftCaption(p, rectTwF(120, 1140, 1300, 270), QStringLiteral("日记类别修改"));
    leftCaption(p, rectTwF(1440, 1200, 480, 210), QStringLiteral("序号"));
    // a quiet well under the eighteen category labels
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 34));
    p.drawRoundedRect(rectTwF(60, 360, 4815, 700), 4, 4);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    // The 3.5 px inset puts the 1 px line on pixel centres, so with antialiasing it covers one
    // whole row and column of pixels instead of blurring over two.
    p.drawRect(QRectF(3.5, 3.5, logicalSize(img).width() - 7.0, logicalSize(img).height() - 7.0));
    return img;
}

} // namespace

// lbPIC and rjlbPIC: the diary list panel and the category panel, faces and buttons.
QImage paintDiaryPanels(const PictureName& name)
{
    // The face ignores the state, and every store other than lbPIC gets the category panel.
    if (name.item == QLatin1String("Face"))
        return name.store == QLatin1String("lbPIC") ? listPanel() : categoryPanel();
    struct Button
    {
        const char* caption;
        int width;
        int height;
    };
    // Built once on first use; widths and heights are twips, and captions are UTF-8 text converted
    // when the button is painted.
    static const QHash<QString, Button> buttons{
        {QStringLiteral("Picture14"), {"打开标题并编辑日记内容", 2100, 315}},
        {QStringLiteral("Picture15"), {"删除此标题的日记", 1470, 315}},
        {QStringLiteral("Picture16"), {"关闭列表写日记", 1545, 315}},
        {QStringLiteral("Picture17"), {"确认并保存", 1095, 300}},
    };
    const auto it = buttons.constFind(name.item);
    if (it == buttons.constEnd())
        return {};
    // The delete button (Picture15) is plum; the other three share jade.
    const Tint tint = name.item == QLatin1String("Picture15") ? tints::plum() : tints::jade();
    return button(sizeTw(it->width, it->height), QString::fromUtf8(it->caption), tint, stateOf(name));
}

// BYpicform: the spare-text panel's face, its 导入 / 导出 buttons and its close picture.
QImage paintBYpicform(const PictureName& name)
{
    const ButtonState state = stateOf(name);
    if (name.item == QLatin1String("Face")) {
        QImage img = panel(sizeTw(4950, 4665), QStringLiteral("备用文本控制"), tints::jade());
        QPainter p(&img);
        const char* spare[] = {"备用箱一", "备用箱二", "备用箱三"};
        const char* free[] = {"全能箱一", "全能箱二", "全能箱三"};
        // Left edges in twips of the three columns; each column gets one caption at y 390 and one
        // at y 1830.
        const int x[] = {240, 1815, 3405};
        for (int i = 0; i < 3; ++i) {
            leftCaption(p, rectTwF(x[i], 390, 1455, 255), QString::fromUtf8(spare[i]));
            leftCaption(p, rectTwF(x[i], 1830, 1455, 255), QString::fromUtf8(free[i]));
        }
        return img;
    }
    if (name.item == QLatin1String("Import"))
        return button(sizeTw(720, 285), QStringLiteral("导入"), tints::classicBlue(), state);
    if (name.item == QLatin1String("Export"))
        return button(sizeTw(720, 285), QStringLiteral("导出"), tints::amber(), state);
    // The close disc is 270 twips across and, like the two buttons, follows the pressed state.
    if (name.item == QLatin1String("Close"))
        return disc(sizeTw(270, 270).width(), QStringLiteral("×"), tints::plum(), state);
    return {};
}

} // namespace quillora::art
