// The main window's ways out of sight: below the task bar, behind an animated character, or into the
// browse window; and the transfer settings panel and the character chooser that choose between them.
#include "art/Characters.h"
#include "context/AppContext.h"
#include "platform/richtext/AppendToSelection.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/help/VIEWb.h"
#include "ui/main/CharacterChooser.h"
#include "ui/main/CharacterWindow.h"
#include "ui/main/Form1.h"
#include "ui/main/ListPanel.h"
#include "ui/main/TransferPanel.h"
#include "ui/panels/BYpicform.h"
#include "ui/panels/ClockFrm.h"
#include "ui/panels/ZYWpicFORM.h"
#include "ui/window/Lamp.h"
#include "ui/window/OnScreen.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QMouseEvent>

namespace quillora {

namespace {

// Mode 1 leaves this much of the window's top above the bottom edge of the screen.
constexpr int ParkedStripTw = 500;
// ... and keeps at least this much of it clear of a task bar that covers the bottom of the screen, so
// that there is always a strip to double-click.
constexpr int ParkedVisibleTw = 180;
// Where mode 1 puts the window's left edge; on a narrow screen at least this much stays on it.
constexpr int ParkedLeftTw = 11500;
constexpr int ParkedMinimumShownTw = 1500;

const QString TaskBarTip = QStringLiteral("转移时自动隐藏在任务栏的下方");
const QString BrowseTip = QStringLiteral("转移时将进入超级编辑预览模式");

// The window when it is loaded; null, without loading it, when not.
template <typename Window> QWidget* loadedWindow(WindowRegistry& windows)
{
    return windows.isLoaded<Window>() ? windows.get<Window>() : nullptr;
}

} // namespace

void Form1::buildHideTools()
{
    CQpic = new TransferPanel(this, pictures());
    setToolPanel(ToolPanel::Transfer, CQpic);
    Picture73 = new CharacterChooser(this, pictures());
    Picture73->hide();
}

void Form1::connectHideTools()
{
    connect(CQpic, &TransferPanel::backClicked, this, [this] {
        CQpic->hide();
        Rich1->show();
        Rich1->setFocus();
    });
    connect(CQpic, &TransferPanel::optionClicked, this, [this](HideMode mode) {
        m_ctx.state().hideMode = mode;
        CQpic->showOption(mode);
        Picture12->setToolTip(mode == HideMode::Browse ? BrowseTip : TaskBarTip);
    });

    // Mode 2, the character: the chooser lies over the body.
    connect(Picture9, &PictureButton::clicked, this, [this] {
        setLampLit(Shape9, true);
        setLampLit(Shape6, false);
        m_ctx.state().hideMode = HideMode::Character;
        CQpic->hide();
        Rich1->hide();
        Picture73->showNormalButtons();
        Picture73->move(Rich1->pos());
        Picture73->show();
        Picture73->raise();
        lbPIC->hide();
        Label35->setText(QString::number(lbPIC->count()));
    });
    // A double-click also opens the window with every frame of every character.
    connect(Picture9, &PictureButton::doubleClicked, this, [this] {
        if (QWidget* frames = m_ctx.windows().get<FrameStoreWindow>()) {
            placeOnScreenTw(frames, 2000, 2000, m_ctx.screen());
            frames->show();
            frames->raise();
        }
    });
    connect(Picture73, &CharacterChooser::characterClicked, this, &Form1::chooseCharacter);
    connect(Picture73, &CharacterChooser::backClicked, this, [this] {
        Picture73->hide();
        Rich1->show();
        Rich1->setFocus();
    });
    // The name goes to the end of the body; what the body holds keeps its formatting and pictures.
    connect(Picture73, &CharacterChooser::nameClicked, this, [this] {
        Rich1->setSelStart(int(Rich1->Text().size()));
        AppendToSelection(Rich1, Picture73->Label66->text());
    });

    connect(Image25, &PictureButton::clicked, this, &Form1::performHideMode);
}

void Form1::chooseCharacter(int index)
{
    m_ctx.state().characterIndex = index;
    Picture73->Label66->setText(art::characterName(index));
    PressLook(Picture9, pictures(), QStringLiteral("button1frm/Picture9Character%1").arg(index));
}

void Form1::performHideMode()
{
    switch (m_ctx.state().hideMode) {
    case HideMode::BelowTaskBar:
        parkBelowTaskBar();
        break;
    case HideMode::Character: {
        QWidget* character = m_ctx.windows().get<CharacterWindow>();
        if (!character)
            return;
        character->show();
        character->raise();
        hideFloatingPanels();
        hide();
        break;
    }
    case HideMode::Browse: {
        QWidget* browse = m_ctx.windows().get<VIEWb>();
        if (!browse)
            return;
        browse->show();
        browse->raise();
        browse->activateWindow();
        hide();
        hideFloatingPanels();
        break;
    }
    case HideMode::None:
        break;
    }
}

void Form1::parkBelowTaskBar()
{
    const QSize screen = m_ctx.screen().size();
    const QRect usable = m_ctx.screen().availableGeometry();
    int top = px(twips(screen.height()) - ParkedStripTw);
    // A task bar over the bottom of the screen would cover the whole strip: keep a little of it in view.
    top = std::min(top, usable.bottom() + 1 - px(ParkedVisibleTw));
    const int left = std::min(px(ParkedLeftTw), screen.width() - px(ParkedMinimumShownTw));
    move(left, top);
}

bool Form1::isParked() const
{
    return isVisible() && y() + height() > m_ctx.screen().size().height();
}

void Form1::hideFloatingPanels()
{
    // Only the panels that are loaded: hiding one must not load it. The ones on screen are remembered
    // for the diary's return.
    WindowRegistry& windows = m_ctx.windows();
    for (QWidget* panel : {loadedWindow<BYpicform>(windows), loadedWindow<ZYWpicFORM>(windows),
                           loadedWindow<ClockFrm>(windows)}) {
        if (!panel)
            continue;
        if (panel->isVisible() && !m_hiddenByHideMode.contains(panel))
            m_hiddenByHideMode << panel;
        panel->hide();
    }
}

void Form1::mouseDoubleClickEvent(QMouseEvent* event)
{
    SkinnedWindow::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (isParked()) {
        // Back from below the task bar: the window comes up in the middle of the screen.
        centreOn(m_ctx.screen());
        raise();
        activateWindow();
        return;
    }
    hide();
    show();
}

} // namespace quillora
