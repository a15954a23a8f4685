// The controls of the main window's ways out of sight (HideModes): the transfer settings panel, the
// character chooser and the buttons that choose between them.
#include "art/Characters.h"
#include "context/AppContext.h"
#include "platform/richtext/AppendToSelection.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/main/CharacterChooser.h"
#include "ui/main/CharacterWindow.h"
#include "ui/main/Form1.h"
#include "ui/main/HideModes.h"
#include "ui/main/ListPanel.h"
#include "ui/main/TransferPanel.h"
#include "ui/window/Lamp.h"
#include "ui/window/OnScreen.h"
#include "ui/window/PictureButton.h"

#include <QMouseEvent>

namespace quillora {

namespace {

const QString TaskBarTip = QStringLiteral("转移时自动隐藏在任务栏的下方");
const QString BrowseTip = QStringLiteral("转移时将进入超级编辑预览模式");

} // namespace

void Form1::buildHideTools()
{
    m_hideModes = std::make_unique<HideModes>(*this, m_ctx);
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
        m_hideModes->choose(mode);
        CQpic->showOption(mode);
        Picture12->setToolTip(mode == HideMode::Browse ? BrowseTip : TaskBarTip);
    });

    // Mode 2, the character: the chooser lies over the body.
    connect(Picture9, &PictureButton::clicked, this, [this] {
        setLampLit(Shape9, true);
        setLampLit(Shape6, false);
        m_hideModes->choose(HideMode::Character);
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

    connect(Image25, &PictureButton::clicked, this, [this] { m_hideModes->perform(); });
}

void Form1::chooseCharacter(int index)
{
    m_ctx.state().characterIndex = index;
    Picture73->Label66->setText(art::characterName(index));
    PressLook(Picture9, pictures(), QStringLiteral("button1frm/Picture9Character%1").arg(index));
}

bool Form1::isParked() const
{
    return m_hideModes->isParked();
}

void Form1::mouseDoubleClickEvent(QMouseEvent* event)
{
    SkinnedWindow::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (m_hideModes->comeBackFromParking())
        return;
    hide();
    show();
}

} // namespace quillora
