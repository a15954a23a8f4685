/*
 * Paints the sign-in window's picture buttons. Each requested item is looked up in a fixed table
 * of caption, size and tint, and its state text is mapped to a `ButtonState`. The result is handed
 * to `button()`. An unknown item or state gives a null `QImage`. Items named with the "Image"
 * prefix are painted 53 px wide at the left of a canvas of their table width.
 */
#include "art/Painters.h"
#include "art/Stores.h"

#include <QPainter>
#include <map>

namespace quillora::art {

// HFAN: the picture buttons of the sign-in window, normal and pressed.
QImage paintHFAN(const PictureName& name)
{
    // Captions are stored as UTF-16 literals so they convert to `QString` without going through a
    // narrow encoding.
    struct Item
    {
        const char16_t* caption;
        QSize size;
        Tint tint;
    };
    // The static table is built once, on the first call, and is shared by every later call.
    static const std::map<QString, Item> items{
        {QStringLiteral("Picture1"), {u"匿名登录", {72, 18}, tints::classicBlue()}},
        {QStringLiteral("Picture2"), {u"用户登录", {72, 18}, tints::classicBlue()}},
        {QStringLiteral("Picture3"), {u"登陆帮助", {72, 18}, tints::jade()}},
        {QStringLiteral("Picture4"), {u"退出软件", {72, 18}, tints::plum()}},
        {QStringLiteral("Picture5"), {u"播放", {34, 18}, tints::jade()}},
        {QStringLiteral("Picture6"), {u"停止", {34, 18}, tints::jade()}},
        {QStringLiteral("Image2"), {u"标准界面", {57, 18}, tints::dusk()}},
        {QStringLiteral("Image3"), {u"星座换肤", {57, 18}, tints::dusk()}},
        {QStringLiteral("Image4"), {u"恐龙世纪", {57, 18}, tints::dusk()}},
        {QStringLiteral("Image5"), {u"弱肉强食", {57, 18}, tints::dusk()}},
        {QStringLiteral("Image6"), {u"雄霸天下", {57, 18}, tints::dusk()}},
        {QStringLiteral("Image7"), {u"银河传说", {57, 18}, tints::dusk()}},
        {QStringLiteral("Image8"), {u"水之世界", {57, 18}, tints::dusk()}},
        {QStringLiteral("Image9"), {u"星海观景", {57, 18}, tints::dusk()}},
        {QStringLiteral("Image10"), {u"达芬克斯", {57, 18}, tints::dusk()}},
        {QStringLiteral("Image11"), {u"石之寒意", {57, 18}, tints::dusk()}},
        {QStringLiteral("Image12"), {u"旅游胜地", {57, 18}, tints::dusk()}},
        {QStringLiteral("Image13"), {u"青山绿水", {57, 18}, tints::dusk()}},
        {QStringLiteral("Image14"), {u"梦境神迹", {57, 18}, tints::dusk()}},
        {QStringLiteral("Image15"), {u"保存界面", {57, 18}, tints::amber()}},
    };
    const auto it = items.find(name.item);
    if (it == items.end())
        return {};
    // An empty state means the normal look, "down" means pressed and "hover" means hover. Any
    // other text rejects the request.
    ButtonState state = ButtonState::Normal;
    if (name.state == QLatin1String("down"))
        state = ButtonState::Pressed;
    else if (name.state == QLatin1String("hover"))
        state = ButtonState::Hover;
    else if (!name.state.isEmpty())
        return {};
    const QString caption = QString::fromUtf16(it->second.caption);
    if (!name.item.startsWith(QLatin1String("Image")))
        return button(it->second.size, caption, it->second.tint, state);
    // The choice buttons stand closer together than they are wide; each is drawn a little narrower
    // than its control so neighbours keep a gap.
    QImage img = canvas(it->second.size);
    QPainter p(&img);
    // For a 57 px choice button, drawing a 53 px button at x = 0 leaves a 4 px strip on the right,
    // which becomes the gap between neighbours.
    p.drawImage(0, 0, button(QSize(53, it->second.size.height()), caption, it->second.tint, state));
    // Ending the painter before returning releases the image, so the copy handed back is complete.
    p.end();
    return img;
}

} // namespace quillora::art
