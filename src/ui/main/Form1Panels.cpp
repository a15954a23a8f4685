// The main window's panel slot and the controls that open panels or other windows.
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/CategoryPanel.h"
#include "ui/main/CharacterChooser.h"
#include "ui/main/Form1.h"
#include "ui/main/HideModes.h"
#include "ui/main/ListPanel.h"
#include "ui/panels/BYpicform.h"
#include "ui/panels/ClockFrm.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Stacking.h"
#include "ui/window/Twips.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <utility>

namespace quillora {

namespace {

// Double-clicks on the CustomName option and the name box have their own meaning.
class DoubleClickFilter : public QObject
{
public:
    DoubleClickFilter(QObject* parent, std::function<void()> action)
        : QObject(parent), m_action(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonDblClick ||
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        m_action();
        return true;
    }

private:
    std::function<void()> m_action;
};

} // namespace

void Form1::setVisible(bool visible)
{
    SkinnedWindow::setVisible(visible);
    // However the diary comes back (the character's double-click, the browse window's return ...), the
    // panels a hide mode took away with it come back too.
    if (visible && m_hideModes)
        m_hideModes->windowShown();
}

void Form1::setToolPanel(ToolPanel which, QWidget* panel)
{
    QPointer<QWidget>& slot = m_toolPanels[size_t(which)];
    if (slot && slot != panel)
        slot->hide();
    slot = panel;
    if (!panel)
        return;
    panel->setParent(this);
    panel->hide();
    moveTw(panel, 3860, 5640);
}

QWidget* Form1::toolPanel(ToolPanel which) const
{
    return m_toolPanels[size_t(which)];
}

void Form1::YNch()
{
    // colour and font, password, music, category, weather, vocabulary, interface, date, picture window,
    // web search, transfer settings
    for (const QPointer<QWidget>& panel : m_toolPanels) {
        if (panel)
            panel->hide();
    }
}

void Form1::openToolPanel(ToolPanel which)
{
    YNch();
    QWidget* panel = toolPanel(which);
    if (!panel)
        return; // a panel not hung in, as in a test of the window alone
    moveTw(panel, 3860, 5640);
    panel->show();
    panel->raise();
}

void Form1::Liebiao(const QString& folder)
{
    lbPIC->setFolder(m_ctx.layout().absolute(folder));
    CategoryPath = folder;
    rjlbPIC->setPath(folder);
    Label35->setText(QString::number(lbPIC->count()));
}

void Form1::xslB()
{
    lbPIC->move(Rich1->pos());
    lbPIC->show();
    lbPIC->raise();
    Rich1->hide();
}

void Form1::showList()
{
    Picture73->hide();
    if (QWidget* panel = toolPanel(ToolPanel::Transfer))
        panel->hide();
    if (QWidget* panel = toolPanel(ToolPanel::WebSearch))
        panel->hide();
    Rich1->hide();
    lbPIC->refresh(); // entries added to the folder meanwhile show up too
    lbPIC->move(Rich1->pos());
    lbPIC->show();
    lbPIC->raise();
    Label35->setText(QString::number(lbPIC->count()));
}

void Form1::closeList()
{
    Picture73->hide();
    lbPIC->hide();
    Rich1->show();
    Rich1->setFocus();
}

void Form1::showHelp()
{
    // Centred across the screen; its top stays where it is.
    if (auto* help = m_ctx.windows().get<HelpWindow>()) {
        help->showCentredAcross(m_ctx.screen().size().width());
        help->raise();
    }
}

void Form1::showNormalView()
{
    YNch();
    Label34->setText(rjlbPIC->Label43->text());
}

void Form1::showFloatingWindow(QWidget* window)
{
    // The glossary and the spare-text windows float on their own, beside the main window.
    YNch();
    if (window) {
        window->show();
        window->raise();
    }
}

void Form1::openClock()
{
    if (QWidget* clock = m_ctx.windows().get<ClockFrm>())
        clock->show();
}

void Form1::chooseHideBelowTaskBar()
{
    setLampLit(Shape9, false);
    setLampLit(Shape6, true);
    m_hideModes->choose(HideMode::BelowTaskBar);
    YNch();
    lbPIC->hide();
    Rich1->show();
    Rich1->setFocus();
    Picture73->hide();
    openToolPanel(ToolPanel::Transfer);
    Label35->setText(QString::number(lbPIC->count()));
}

void Form1::keepInFront()
{
    KeepOnTop(this);
    setLampLit(Shape8, true);
    setLampLit(Shape7, false);
}

void Form1::sendBack()
{
    SendToBack(this);
    setLampLit(Shape7, true);
    setLampLit(Shape8, false);
}

void Form1::connectControls()
{
    // The buttons' actions are in their rows; here the controls that answer in other ways.
    // naming area
    Option2->installEventFilter(new DoubleClickFilter(this, [this] { newDocument(true); }));
    Text6->installEventFilter(new DoubleClickFilter(this, [this] { nameFromCurrentFile(); }));

    // the diary list
    connect(lbPIC, &ListPanel::entryDoubleClicked, this, &Form1::openByDoubleClick);
    connect(lbPIC, &ListPanel::openRequested, this, &Form1::openByButton);
    connect(lbPIC, &ListPanel::deleteRequested, this, &Form1::deleteSelected);
    connect(lbPIC, &ListPanel::closeRequested, this, &Form1::closeList);
    connect(lbPIC, &ListPanel::listNumberClicked, this, &Form1::appendPlainToBody);

    // the category panel
    connect(rjlbPIC, &CategoryPanel::categoryClicked, this, &Form1::selectCategory);
    connect(rjlbPIC, &CategoryPanel::renameClicked, this, &Form1::renameCategory);

    // the counters follow the body
    connect(Rich1, &RichTextControl::selChange, this,
            [this] { Label32->setText(QString::number(Rich1->SelLength())); });
}

} // namespace quillora
