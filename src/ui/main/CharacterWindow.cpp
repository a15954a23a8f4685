#include "ui/main/CharacterWindow.h"
#include "art/Characters.h"
#include "context/AppContext.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"
#include "ui/window/RegionFromBitmap.h"
#include "ui/window/Stacking.h"
#include "ui/window/Twips.h"
#include "ui/window/WindowDragger.h"

#include <QLabel>
#include <QTimer>

namespace quillora {

CharacterWindow::CharacterWindow(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), ctx.pictures(), ctx.dialogs(),
                    {.draggable = true, .inTaskBar = false, .keepOnTop = true}),
      m_ctx(ctx)
{
    // The figure fills the window: pressing on it drags the window, a double-click brings the diary back.
    Picture1 = new PictureButton(this, QStringLiteral("Picture1"));
    Picture1->setToolTip(QStringLiteral("双击恢复窗口"));
    dragger()->attachSurface(Picture1);
    connect(Picture1, &PictureButton::doubleClicked, this, &CharacterWindow::restoreMainWindow);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(FrameInterval);
    connect(Timer1, &QTimer::timeout, this, &CharacterWindow::Timer1Tick);

    // Load: the still picture of the chosen character, the window in its shape near the bottom-right
    // corner of the screen, the animation running, above other windows.
    showPicture(pictures().picture(art::characterStillName(ctx.state().characterIndex)).toImage());
    const QSize screen = ctx.screen().size();
    move(screen.width() - 5 * width(), screen.height() - 5 * height());
    Timer1->start();
    KeepOnTop(this);
}

void CharacterWindow::showPicture(const QImage& picture)
{
    if (picture.isNull())
        return;
    m_shown = picture;
    Picture1->setPixmap(QPixmap::fromImage(picture));
    Picture1->resize(picture.deviceIndependentSize().toSize());
    shapeToPicture(this, picture);
}

void CharacterWindow::Timer1Tick()
{
    // Frames 1 to 10 in turn, frame 1 on the first tick.
    m_counter = m_counter % art::CharacterFrameCount + 1;
    showPicture(
        pictures().picture(art::characterFrameName(m_ctx.state().characterIndex, m_counter)).toImage());
}

void CharacterWindow::restoreMainWindow()
{
    if (m_restoring)
        return;
    m_restoring = true;
    Timer1->stop();
    hide();
    if (auto* main = qobject_cast<SkinnedWindow*>(m_ctx.windows().window(QStringLiteral("Form1")))) {
        main->centreOn(m_ctx.screen().size());
        main->show();
        main->raise();
        main->activateWindow();
    }
    // Unloaded once this double-click has run its course; the next transfer loads it afresh.
    AppContext& ctx = m_ctx;
    QTimer::singleShot(0, this, [&ctx] { ctx.windows().unload(QString::fromLatin1(DesignerName)); });
}

FrameStoreWindow::FrameStoreWindow(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), ctx.pictures(), ctx.dialogs())
{
    setWindowTitle(QStringLiteral("动态转移窗口"));
    setSizeTw(art::FrameStoreWidthTw, art::FrameStoreHeightTw);
    setFace(QStringLiteral("vryifua/Face"));
    // Frame f of character c is Frame<f>[c], shown on the well's light ground instead of the key colour.
    const QRgb key = art::CharacterKey.rgb();
    const QRgb ground = qRgb(244, 248, 250);
    for (int f = 1; f <= art::CharacterFrameCount; ++f) {
        for (int c = 0; c < art::CharacterCount; ++c) {
            QImage frame = pictures()
                               .picture(art::characterFrameName(c, f))
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < frame.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
                for (int x = 0; x < frame.width(); ++x) {
                    if ((line[x] | 0xff000000u) == (key | 0xff000000u))
                        line[x] = ground;
                }
            }
            auto* cell = new QLabel(this);
            cell->setObjectName(QStringLiteral("Frame%1[%2]").arg(f).arg(c));
            cell->setPixmap(QPixmap::fromImage(frame));
            placeTw(cell, art::FrameStoreGridLeftTw + (f - 1) * art::FrameStoreCellTw + 15,
                    art::FrameStoreGridTopTw + c * art::FrameStoreCellTw + 15, 960, 960);
        }
    }
    Close = ControlKit(this, pictures())
                .pictureButton({QStringLiteral("Close"),
                                QStringLiteral("vryifua/Close"),
                                {art::FrameStoreWidthTw - 390, 30},
                                QStringLiteral("关闭"),
                                [this] { hide(); }});
}

} // namespace quillora
