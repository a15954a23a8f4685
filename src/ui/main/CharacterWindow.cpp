#include "ui/main/CharacterWindow.h"
#include "art/Characters.h"
#include "context/AppContext.h"
#include "ui/main/Form1.h"
#include "ui/window/ControlKit.h"
#include "ui/window/OnScreen.h"
#include "ui/window/PictureButton.h"
#include "ui/window/RegionFromBitmap.h"
#include "ui/window/Stacking.h"
#include "ui/window/Twips.h"
#include "ui/window/WindowDragger.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace quillora {

CharacterWindow::CharacterWindow(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), QStringLiteral("桌面人物"), ctx.pictures(),
                    ctx.dialogs(), {.draggable = true, .inTaskBar = false, .keepOnTop = true}),
      m_ctx(ctx)
{
    // The figure fills the window: pressing on it drags the window, a double-click brings the diary back.
    // A double-click anywhere in the figure's square counts: where a compositor draws the desktop, the
    // square is the window and the key colour is see-through, so the clicks of a thin figure that moves
    // on between them still land on it. Without one, the window's outline is the figure's, and it holds
    // still from a press until a double-click could have followed, so the second click finds the figure
    // where the first one did.
    m_seeThrough = ctx.screen().composites();
    if (m_seeThrough)
        setAttribute(Qt::WA_TranslucentBackground);
    Picture1 = new PictureButton(this, QStringLiteral("Picture1"));
    Picture1->setToolTip(QStringLiteral("双击恢复窗口"));
    dragger()->attachSurface(Picture1);
    connect(Picture1, &PictureButton::doubleClicked, this, &CharacterWindow::restoreMainWindow);
    m_hold = new QTimer(this);
    m_hold->setSingleShot(true);
    connect(Picture1, &PictureButton::pressed, this,
            [this] { m_hold->start(QApplication::doubleClickInterval() + FrameInterval); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(FrameInterval);
    connect(Timer1, &QTimer::timeout, this, &CharacterWindow::Timer1Tick);

    // Load: the still picture of the chosen character, the window in its shape near the bottom-right
    // corner of the screen, the animation running, above other windows.
    showPicture(pictures().picture(art::characterStillName(ctx.state().characterIndex)).toImage());
    const QSize screen = ctx.screen().size();
    placeOnScreen(this, {screen.width() - 5 * width(), screen.height() - 5 * height()}, ctx.screen());
    Timer1->start();
    KeepOnTop(this);
}

void CharacterWindow::showPicture(const QImage& picture)
{
    if (picture.isNull())
        return;
    m_shown = picture;
    const QSize size = picture.deviceIndependentSize().toSize();
    Picture1->resize(size);
    if (m_seeThrough) {
        // The key colour becomes clear; the window stays the whole square.
        QImage clear = picture.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = art::CharacterKey.rgb() & 0xffffffu;
        for (int y = 0; y < clear.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(clear.scanLine(y));
            for (int x = 0; x < clear.width(); ++x) {
                if ((line[x] & 0xffffffu) == key)
                    line[x] = 0;
            }
        }
        Picture1->setPixmap(QPixmap::fromImage(clear));
        setFixedSize(size);
        return;
    }
    Picture1->setPixmap(QPixmap::fromImage(picture));
    shapeToPicture(this, picture);
}

bool CharacterWindow::isHoldingStill() const
{
    return m_hold->isActive();
}

void CharacterWindow::paintEvent(QPaintEvent* event)
{
    // See-through, the figure's picture is all there is; otherwise the skinned window's own ground.
    if (!m_seeThrough)
        SkinnedWindow::paintEvent(event);
}

void CharacterWindow::Timer1Tick()
{
    // Frames 1 to 10 in turn, frame 1 on the first tick; the figure holds still while a press may be
    // the first click of a double-click.
    if (isHoldingStill())
        return;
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
    if (auto* main = m_ctx.windows().get<Form1>()) {
        main->centreOn(m_ctx.screen());
        main->show();
        main->raise();
        main->activateWindow();
    }
    // Unloaded once this double-click has run its course; the next transfer loads it afresh.
    AppContext& ctx = m_ctx;
    QTimer::singleShot(0, this, [&ctx] { ctx.windows().unload<CharacterWindow>(); });
}

FrameStoreWindow::FrameStoreWindow(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), QStringLiteral("人物图片"), ctx.pictures(),
                    ctx.dialogs())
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
