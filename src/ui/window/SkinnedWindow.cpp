#include "ui/window/SkinnedWindow.h"
#include "art/AppIcon.h"
#include "library/PictureStore.h"
#include "ui/window/OnScreen.h"
#include "ui/window/Stacking.h"
#include "ui/window/Twips.h"
#include "ui/window/WindowDragger.h"

#include <QHash>
#include <QPainter>

namespace quillora {

QString spokenWindowName(const QString& designerName)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("DGLU"), QStringLiteral("个人日记 用户登录")},
        {QStringLiteral("Form1"), QStringLiteral("个人日记")},
        {QStringLiteral("ksszPIC"), QStringLiteral("密码设置")},
        {QStringLiteral("teAfrm1"), QStringLiteral("字体栏编辑器")},
        {QStringLiteral("FormNEW1"), QStringLiteral("透明编辑器")},
        {QStringLiteral("timeFHOW"), QStringLiteral("时间到")},
        {QStringLiteral("ZYWpicFORM"), QStringLiteral("常用中英文输入")},
        {QStringLiteral("BYpicform"), QStringLiteral("备用文本控制")},
        {QStringLiteral("ClockFrm"), QStringLiteral("悬挂式电子表")},
        {QStringLiteral("btm"), QStringLiteral("桌面人物")},
        {QStringLiteral("vryifua"), QStringLiteral("人物图片")},
        {QStringLiteral("HELP"), QStringLiteral("帮助")},
        {QStringLiteral("VIEWb"), QStringLiteral("浏览")},
        {QStringLiteral("RLfrm"), QStringLiteral("日记日历")},
        {QStringLiteral("SSfrm"), QStringLiteral("日记搜索")},
        {QStringLiteral("nimyFRM"), QStringLiteral("匿名日记类别")},
        {QStringLiteral("nimyFRM1"), QStringLiteral("匿名日记编辑器")},
        {QStringLiteral("nimy1frm"), QStringLiteral("仿古匿名日记编辑器")},
        {QStringLiteral("nimyPIC"), QStringLiteral("匿名备用箱")},
        {QStringLiteral("nimyBKfrm"), QStringLiteral("备用箱")},
        {QStringLiteral("nimyVIWEfrm"), QStringLiteral("自动浏览")},
        {QStringLiteral("nimyfrmHElP"), QStringLiteral("匿名帮助")},
        {QStringLiteral("nimyHRYR"), QStringLiteral("还原匿名日记编辑器")},
        {QStringLiteral("nimyhryR1"), QStringLiteral("还原仿古匿名日记编辑器")},
        {QStringLiteral("nimyhrYR2"), QStringLiteral("还原透明编辑器")},
    };
    return names.value(designerName, designerName);
}

SkinnedWindow::SkinnedWindow(const QString& designerName, PictureStore& pictures, Dialogs& dialogs,
                             Options options)
    : QWidget(nullptr), m_pictures(pictures), m_dialogs(dialogs), m_transparency(this, dialogs),
      m_keepOnTop(options.keepOnTop)
{
    setObjectName(designerName);
    setWindowTitle(designerName);
    setAccessibleName(spokenWindowName(designerName));
    setWindowIcon(art::applicationWindowIcon());
    Qt::WindowFlags flags = Qt::FramelessWindowHint;
    flags |= options.inTaskBar ? Qt::Window : Qt::Tool;
    if (options.keepOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    // A tool window would otherwise vanish whenever the program loses the focus on some desktops.
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    if (options.draggable)
        m_dragger = new WindowDragger(this);
}

void SkinnedWindow::setSizeTw(int width, int height)
{
    setFixedSize(sizeTw(width, height));
}

void SkinnedWindow::setFace(const QPixmap& face)
{
    m_face = face;
    update();
}

void SkinnedWindow::setFace(const QString& pictureName)
{
    setFace(m_pictures.picture(pictureName));
}

void SkinnedWindow::centreOn(const Screen& screen)
{
    centreOnScreen(this, screen);
}

void SkinnedWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_face.isNull())
        p.fillRect(rect(), palette().window());
    else
        p.drawPixmap(rect(), m_face);
}

void SkinnedWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_keepOnTop)
        raise();
}

} // namespace quillora
