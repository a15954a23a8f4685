/*
 * Builds the interface panel: skin buttons and scheme buttons laid out from the fixed tables
 * below, a save button, and two ring frames that mark the current choice. A click on any button
 * only emits a signal with a value taken from the button's index (skinCode for skins, scheme for
 * schemes). The panel applies nothing itself, and the receiver calls showCurrent to move the
 * rings. The skin pictures are painted once, on the first setVisible(true), from the PictureStore
 * kept in m_pictures.
 */
#include "ui/main/InterfacePanel.h"
#include "library/PictureStore.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QFrame>

namespace quillora {

namespace {

// Indexed by skin button index, so entry 0 is the tooltip of the button whose code is "01".
const char* const SkinTips[InterfacePanel::SkinCount] = {
    "回复到普通皮肤",
    "绿色晶莹皮肤可保护您的视力",
    "蓝色让您爽心悦目",
    "黄色令人胃口大开",
    "粉红色带起您对往事的回忆",
    "火红的青春",
    "略带灰色令人沉稳",
    "您有这种心情的时候吗？",
    "木质纹理可稳定您的心神",
    "不知那位朋友可以用到它",
    "欣赏瀑布去吧",
    "灰蒙蒙的山色",
    "巨大的鲜花背景",
    "淡绿色的花丛",
    "朦胧的绿色",
    "炎热的夏季采用这种皮肤让您得到清凉",
};

// The scheme buttons left to right with their designer names; 第七方案 is written on two of them.
struct SchemeRow
{
    const char* name;
    const char* toolTip;
};
// The array index is the scheme value the button emits, so Image29 stands at index 1 and emits 1.
const SchemeRow Schemes[InterfacePanel::SchemeCount] = {
    {"Image30", "原按钮方案"}, {"Image29", "第二方案"}, {"Image31", "第三方案"}, {"Image32", "第四方案"},
    {"Image33", "第五方案"},   {"Image34", "第六方案"}, {"Image35", "第七方案"}, {"Image40", "第七方案"},
};

// Skin buttons, 600 x 480 each, two rows of eight; the scheme row and the save button below them.
constexpr int SkinLeft = 30;
// Column c of a row starts at 30 + c*612, which leaves 12 between the 600-wide buttons. For i = 9
// this gives column 1 at x 642 and row 1 at top 540.
constexpr int SkinPitch = 612;
constexpr int SkinTop[2] = {45, 540};
constexpr int SchemeLeft = 1020;
// Scheme button i starts at 1020 + i*390, so the last one (i = 7) is at 3750, with 60 between the
// 330-wide buttons.
constexpr int SchemePitch = 390;
constexpr int SchemeTop = 1080;
constexpr int SchemeSize = 330;

} // namespace

QString InterfacePanel::skinCode(int index)
{
    // One-based and padded to two digits: index 0 gives "01" and index 15 gives "16".
    return QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

int InterfacePanel::scheme(int index)
{
    // Identity: a scheme's value is its button's position in Schemes.
    return index;
}

QString InterfacePanel::skinToolTip(int index)
{
    // There is no bounds check, so index must be 0..SkinCount-1.
    return QString::fromUtf8(SkinTips[index]);
}

InterfacePanel::InterfacePanel(QWidget* parent, PictureStore& pictures)
    : FacedPanel(parent, QStringLiteral("hfPIC"), pictures.picture(QStringLiteral("hfPIC/Background")),
                 sizeTw(4935, 1470)),
      m_pictures(pictures)
{
    const ControlKit kit(this, pictures);
    for (int i = 0; i < SkinCount; ++i) {
        // The picture field is left empty here; paintSkinButtons gives these buttons their
        // pictures on the first show.
        skins[size_t(i)] = kit.pictureButton({QStringLiteral("Picture%1").arg(51 + i),
                                              {},
                                              {SkinLeft + (i % 8) * SkinPitch, SkinTop[i / 8], 600, 480},
                                              skinToolTip(i),
                                              [this, i] { emit skinClicked(skinCode(i)); }});
    }
    for (int i = 0; i < SchemeCount; ++i) {
        const QString name = QString::fromLatin1(Schemes[i].name);
        schemes[size_t(i)] = kit.pictureButton({name,
                                                QStringLiteral("hfPIC/") + name,
                                                {SchemeLeft + i * SchemePitch, SchemeTop},
                                                QString::fromUtf8(Schemes[i].toolTip),
                                                [this, i] { emit schemeClicked(scheme(i)); }});
    }
    Image39 = kit.pictureButton({QStringLiteral("Image39"),
                                 QStringLiteral("hfPIC/Image39"),
                                 {4200, 1065},
                                 QStringLiteral("保存界面与按钮方案，下次启动时沿用"),
                                 [this] { emit saveClicked(); }});

    // The marks of the current choice: a light ring around the button, mouse events pass through.
    const auto frame = [this](const QString& name) {
        auto* f = new QFrame(this);
        f->setObjectName(name);
        f->setAttribute(Qt::WA_TransparentForMouseEvents);
        f->setStyleSheet(QStringLiteral("QFrame { border: 2px solid rgb(255, 214, 92); border-radius: 3px;"
                                        " background: transparent; }"));
        return f;
    };
    skinFrame = frame(QStringLiteral("skinFrame"));
    schemeFrame = frame(QStringLiteral("schemeFrame"));
    // Starts on skin "01" and scheme 0, so both rings have a place before any receiver calls
    // showCurrent.
    showCurrent(QStringLiteral("01"), 0);
}

void InterfacePanel::showCurrent(const QString& code, int current)
{
    // Turns the code back into a button index. A non-numeric code gives toInt 0, so -1 is clamped
    // to 0, and "17" is clamped to 15.
    const int skin = std::clamp(code.toInt() - 1, 0, SkinCount - 1);
    // Grows the button rectangle by 2 px on each side, the width of the ring's border, so the ring
    // is drawn around the button and not over it.
    skinFrame->setGeometry(skins[size_t(skin)]->geometry().adjusted(-2, -2, 2, 2));
    schemeFrame->setGeometry(
        schemes[size_t(std::clamp(current, 0, SchemeCount - 1))]->geometry().adjusted(-2, -2, 2, 2));
    // The rings are raised so that buttons created or restacked after them cannot cover them.
    skinFrame->raise();
    schemeFrame->raise();
}

void InterfacePanel::setVisible(bool visible)
{
    // Painting happens before the base class shows the panel, so the first show already has its
    // pictures.
    if (visible)
        paintSkinButtons();
    FacedPanel::setVisible(visible);
}

void InterfacePanel::paintSkinButtons()
{
    // The flag is set before painting, so later hides and shows never paint again.
    if (m_skinsPainted)
        return;
    m_skinsPainted = true;
    for (PictureButton* b : skins)
        PressLook(b, m_pictures, QStringLiteral("hfPIC/") + b->objectName());
}

} // namespace quillora
