/*
 * Sets up every skinned window the same way: object name, title, accessible name and icon,
 * frameless flags chosen from the options, and an optional dragger that watches the window itself.
 * The face picture is drawn stretched over the whole window; without one, the palette's window
 * colour fills it.
 */
#include "ui/window/SkinnedWindow.h"
#include "art/AppIcon.h"
#include "library/PictureStore.h"
#include "ui/window/OnScreen.h"
#include "ui/window/Stacking.h"
#include "ui/window/Twips.h"
#include "ui/window/WindowDragger.h"

#include <QPainter>

namespace quillora {

SkinnedWindow::SkinnedWindow(const QString& designerName, const QString& spokenName, PictureStore& pictures,
                             Dialogs& dialogs, Options options)
    : QWidget(nullptr), m_pictures(pictures), m_dialogs(dialogs), m_transparency(this, dialogs),
      m_keepOnTop(options.keepOnTop)
{
    setObjectName(designerName);
    setWindowTitle(designerName);
    setAccessibleName(spokenName);
    setWindowIcon(art::applicationWindowIcon());
    Qt::WindowFlags flags = Qt::FramelessWindowHint;
    // In the task bar as an ordinary window, otherwise as a tool window.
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
    // Fixed, so the user cannot resize the window; the twips become pixels through sizeTw.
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
    // Raising on each show brings a window kept on top to the front again after it was hidden.
    if (m_keepOnTop)
        raise();
}

} // namespace quillora
