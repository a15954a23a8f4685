#include "ui/panels/ZYWpicFORM.h"
#include "art/Painters.h"
#include "art/Style.h"
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/panels/BYpicform.h"
#include "ui/window/HandCursor.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>

namespace quillora {

namespace {

const QString Store = QStringLiteral("ZYWpicFORM/");
const QColor LampOn(0, 255, 0);
const QColor LampOff(255, 0, 0);
// The glossary entries in green on white.
const QColor EntryText(0, 112, 0);
// The glossary's title, shown in the box until an entry is chosen.
const QColor TitleText(96, 112, 96);

constexpr int BoxX = 240;
constexpr int BoxY = 960;

// The panel's one way into the body: the selection stays and the text goes in behind it.
void appendBehindSelection(RichTextControl* body, const QString& text)
{
    AppendToSelection(body, text);
}

// One control as a table row: its designer name, where it sits (twips), its tooltip and what a click does.
// A picture button takes the size of its picture "ZYWpicFORM/<name>"; a label has the size given.
struct ControlRow
{
    QString name;
    int x;
    int y;
    QString toolTip;
    std::function<void()> action;
    int w = 0;
    int h = 0;
};

PictureButton* makeControl(QWidget* parent, PictureStore& pictures, const ControlRow& row)
{
    auto* control = new PictureButton(parent, row.name);
    if (row.w == 0) {
        PressLook(control, pictures, Store + row.name);
        control->resize(control->normalPicture().size());
        moveTw(control, row.x, row.y);
    } else {
        placeTw(control, row.x, row.y, row.w, row.h);
    }
    control->setToolTip(row.toolTip);
    HandCursor(control, pictures);
    QObject::connect(control, &PictureButton::clicked, parent, row.action);
    return control;
}

void setLabelLook(QLabel* label)
{
    label->setFont(art::uiFont(9));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
}

QLabel* makeLamp(QWidget* parent, const QString& name, int x, int y)
{
    auto* lamp = new QLabel(parent);
    lamp->setObjectName(name);
    placeTw(lamp, x, y, 150, 150);
    return lamp;
}

void setLamp(QLabel* lamp, bool on)
{
    lamp->setPixmap(QPixmap::fromImage(art::lamp(lamp->width(), on ? LampOn : LampOff)));
}

} // namespace

ZYWpicFORM::ZYWpicFORM(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), ctx.pictures(), ctx.dialogs(),
                    Options{.draggable = true, .inTaskBar = false, .keepOnTop = true}),
      m_ctx(ctx)
{
    setSizeTw(4950, 1785);
    setFace(Store + QStringLiteral("Face"));

    const std::vector<Glossary>& lists = glossaries();
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Glossary& glossary = lists[i];
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(glossary.combo));
        box->setFont(art::uiFont(9));
        // A list that drops down below the box, sixteen entries at a time, rather than one laid over
        // the whole panel.
        box->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
        box->setMaxVisibleItems(16);
        QPalette pal = box->palette();
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
            pal.setColor(role, Qt::white);
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            pal.setColor(role, EntryText);
        pal.setColor(QPalette::PlaceholderText, TitleText);
        box->setPalette(pal);
        box->view()->setPalette(pal);
        box->addItems(glossaryEntries(glossary));
        box->setCurrentIndex(-1);
        box->setPlaceholderText(glossary.title);
        box->setToolTip(glossary.title);
        box->setCursor(handCursorShape(pictures()));
        // Out of view until its list-choice picture is clicked; Combo2 is the one in view at load.
        placeTw(box, BoxX, BoxY + 1200, 4485, 300);
        box->hide();
        // A choice from the list, also of the entry already shown, inserts it.
        connect(box, &QComboBox::activated, this, [this, box](int) {
            jinRU->setText(box->currentText());
            JWru();
        });
        boxes[i] = box;

        choosers[i] = makeControl(this, pictures(),
                                  {QStringLiteral("Picture%1").arg(i + 1), 240 + 909 * int(i), 600,
                                   QStringLiteral("打开“%1”词库").arg(glossary.title),
                                   [this, i] { showGlossary(int(i)); }});
    }
    showGlossary(0);

    Picture6 = makeControl(
        this, pictures(), {QStringLiteral("Picture6"), 4620, 40, QStringLiteral("关闭"), [this] { hide(); }});

    Label4 = new QLabel(QStringLiteral("设置："), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    setLabelLook(Label4);
    placeTw(Label4, 240, 1360, 660, 270);
    struct Mode
    {
        PictureButton** label;
        QLabel** lamp;
        const char* labelName;
        const char* lampName;
        const char16_t* caption;
        const char16_t* toolTip;
        int x;
        int width;
        GlossaryInsertMode mode;
    };
    const Mode modes[] = {
        {&Label1, &Shape1, "Label1", "Shape1", u"中英文加入", u"单击词条时加入整条中英文", 900, 960,
         GlossaryInsertMode::Whole},
        {&Label2, &Shape2, "Label2", "Shape2", u"中文加入", u"单击词条时只加入中文", 2160, 780,
         GlossaryInsertMode::ChineseOnly},
        {&Label3, &Shape3, "Label3", "Shape3", u"英文加入", u"单击词条时只加入英文", 3240, 780,
         GlossaryInsertMode::EnglishOnly},
    };
    for (const Mode& m : modes) {
        *m.lamp = makeLamp(this, QString::fromLatin1(m.lampName), m.x, 1420);
        const GlossaryInsertMode mode = m.mode;
        *m.label =
            makeControl(this, pictures(),
                        {QString::fromLatin1(m.labelName), m.x + 195, 1360, QString::fromUtf16(m.toolTip),
                         [this, mode] { setInsertMode(mode); }, m.width, 270});
        (*m.label)->setText(QString::fromUtf16(m.caption));
        setLabelLook(*m.label);
    }

    jinRU = new QLabel(this);
    jinRU->setObjectName(QStringLiteral("jinRU"));
    jinRU->hide();

    // The load: on top (a window option), mode 2 with its lamps.
    setInsertMode(GlossaryInsertMode::ChineseOnly);
    // A panel of the main window: it hides when that window hides.
    if (RichTextControl* body = m_ctx.diaryBody()) {
        m_mainWindow = body->window();
        m_mainWindow->installEventFilter(this);
    }
}

QString ZYWpicFORM::chosenEntry() const
{
    return jinRU->text();
}

QComboBox* ZYWpicFORM::shownBox() const
{
    for (QComboBox* box : boxes) {
        if (!box->isHidden())
            return box;
    }
    return nullptr;
}

void ZYWpicFORM::showGlossary(int index)
{
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (int(i) != index)
            boxes[i]->hide();
    }
    moveTw(boxes[size_t(index)], BoxX, BoxY);
    boxes[size_t(index)]->show();
}

void ZYWpicFORM::setInsertMode(GlossaryInsertMode mode)
{
    m_insertMode = mode;
    setLamp(Shape1, mode == GlossaryInsertMode::Whole);
    setLamp(Shape2, mode == GlossaryInsertMode::ChineseOnly);
    setLamp(Shape3, mode == GlossaryInsertMode::EnglishOnly);
}

void ZYWpicFORM::JWru()
{
    RichTextControl* body = m_ctx.diaryBody();
    if (!body || chosenEntry().isEmpty())
        return;
    appendBehindSelection(body, glossaryInsertion(chosenEntry(), m_insertMode));
}

bool ZYWpicFORM::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_mainWindow && event->type() == QEvent::Hide)
        hide();
    return SkinnedWindow::eventFilter(watched, event);
}

} // namespace quillora
