// The main window's panel slot and the controls that open panels or other windows.
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/main/CategoryPanel.h"
#include "ui/main/CharacterChooser.h"
#include "ui/main/Form1.h"
#include "ui/main/ListPanel.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Stacking.h"
#include "ui/window/Twips.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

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
    if (m_secondCopy && visible)
        return;
    SkinnedWindow::setVisible(visible);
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
        return; // the panel of a part still to come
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

void Form1::connectControls()
{
    // button column
    connect(Picture2, &PictureButton::clicked, this, &Form1::closeList);
    connect(Picture10, &PictureButton::clicked, this, [this] { openToolPanel(ToolPanel::WebSearch); });
    connect(Picture3, &PictureButton::clicked, this, &Form1::save);
    connect(Picture4, &PictureButton::clicked, this, &Form1::showList);
    connect(Picture5, &PictureButton::clicked, this, [this] { openToolPanel(ToolPanel::Picture); });
    connect(Picture6, &PictureButton::clicked, this, [this] { openToolPanel(ToolPanel::Password); });
    // The help window opens on the release over the button, whichever button it was.
    connect(Picture7, &PictureButton::released, this, [this](Qt::MouseButton, QPoint pos) {
        if (!Picture7->rect().contains(pos))
            return;
        if (QWidget* help = m_ctx.windows().window(QStringLiteral("HELP"))) {
            const QSize screen = m_ctx.screen().size();
            help->move((screen.width() - help->width()) / 2, (screen.height() - help->height()) / 2);
            help->show();
            help->raise();
        }
    });
    connect(Picture8, &PictureButton::clicked, this, &Form1::exitDiary);

    // circular buttons and toolbar
    connect(Image28, &PictureButton::clicked, this, [this] { openToolPanel(ToolPanel::Interface); });
    connect(Image26, &PictureButton::clicked, this, &Form1::scramble);
    connect(Image27, &PictureButton::clicked, this, [this] {
        if (Rich1->isVisible())
            newDocument(false);
    });
    const ToolPanel toolbarPanels[] = {ToolPanel::Colour,   ToolPanel::Colour,     ToolPanel::Weather,
                                       ToolPanel::Date,     ToolPanel::Vocabulary, ToolPanel::Colour,
                                       ToolPanel::Category, ToolPanel::Music};
    for (int i : {0, 2, 3, 4, 6, 7})
        connect(toolbar[size_t(i)], &PictureButton::clicked, this,
                [this, p = toolbarPanels[i]] { openToolPanel(p); });
    connect(toolbar[1], &PictureButton::clicked, this, [this] {
        YNch();
        Label34->setText(rjlbPIC->Label43->text());
    });
    // the glossary window and the spare-text window float on their own
    const auto showWindow = [this](const QString& name) {
        YNch();
        if (QWidget* w = m_ctx.windows().window(name)) {
            w->show();
            w->raise();
        }
    };
    connect(toolbar[5], &PictureButton::clicked, this,
            [showWindow] { showWindow(QStringLiteral("ZYWpicFORM")); });
    connect(toolbar[8], &PictureButton::clicked, this,
            [showWindow] { showWindow(QStringLiteral("BYpicform")); });

    // status area
    connect(Label80, &PictureButton::clicked, this, [this] {
        KeepOnTop(this);
        setLampLit(Shape8, true);
        setLampLit(Shape7, false);
    });
    connect(Label81, &PictureButton::clicked, this, [this] {
        SendToBack(this);
        setLampLit(Shape7, true);
        setLampLit(Shape8, false);
    });
    connect(Label34, &PictureButton::clicked, this, [this] { appendPlainToBody(Label34->text()); });
    connect(Label7, &PictureButton::clicked, this, [this] {
        if (QWidget* clock = m_ctx.windows().window(QStringLiteral("ClockFrm")))
            clock->show();
    });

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
