#include "ui/panels/ZYWpicFORM.h"
#include "art/Painters.h"
#include "art/Style.h"
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/panels/BYpicform.h"
#include "ui/window/ControlKit.h"
#include "ui/window/HandCursor.h"
#include "ui/window/Lamp.h"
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

const TextLook CaptionLook{Qt::white};

} // namespace

ZYWpicFORM::ZYWpicFORM(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), QStringLiteral("常用中英文输入"), ctx.pictures(),
                    ctx.dialogs(), Options{.draggable = true, .inTaskBar = false, .keepOnTop = true}),
      m_ctx(ctx)
{
    setSizeTw(4950, 1785);
    setFace(Store + QStringLiteral("Face"));

    const ControlKit kit(this, pictures());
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

        const QString chooser = QStringLiteral("Picture%1").arg(i + 1);
        choosers[i] = kit.pictureButton({chooser,
                                         Store + chooser,
                                         {240 + 909 * int(i), 600},
                                         QStringLiteral("打开“%1”词库").arg(glossary.title),
                                         [this, i] { showGlossary(int(i)); }});
    }
    Combo2 = boxes[0];
    Combo5 = boxes[1];
    Combo6 = boxes[2];
    Combo3 = boxes[3];
    Combo4 = boxes[4];
    Picture1 = choosers[0];
    Picture2 = choosers[1];
    Picture3 = choosers[2];
    Picture4 = choosers[3];
    Picture5 = choosers[4];
    showGlossary(0);

    Picture6 = kit.pictureButton({QStringLiteral("Picture6"),
                                  Store + QStringLiteral("Picture6"),
                                  {4620, 40},
                                  QStringLiteral("关闭"),
                                  [this] { hide(); }});

    Label4 =
        kit.label(QStringLiteral("Label4"), {240, 1360, 660, 270}, CaptionLook, QStringLiteral("设置："));
    // The three modes, each a lamp and its label.
    struct Mode
    {
        PictureButton** label;
        Lamp** lamp;
        int number; // of the label and its lamp
        int x;
        int width;
        const char16_t* caption;
        const char16_t* toolTip;
        GlossaryInsertMode mode;
    };
    const Mode modes[] = {
        {&Label1, &Shape1, 1, 900, 960, u"中英文加入", u"单击词条时加入整条中英文",
         GlossaryInsertMode::Whole},
        {&Label2, &Shape2, 2, 2160, 780, u"中文加入", u"单击词条时只加入中文",
         GlossaryInsertMode::ChineseOnly},
        {&Label3, &Shape3, 3, 3240, 780, u"英文加入", u"单击词条时只加入英文",
         GlossaryInsertMode::EnglishOnly},
    };
    for (const Mode& m : modes) {
        *m.lamp = kit.lamp(QStringLiteral("Shape%1").arg(m.number), {m.x, 1420, 150, 150}, LampOff);
        *m.label = kit.clickLabel({QStringLiteral("Label%1").arg(m.number),
                                   {},
                                   {m.x + 195, 1360, m.width, 270},
                                   QString::fromUtf16(m.toolTip),
                                   [this, mode = m.mode] { setInsertMode(mode); }},
                                  CaptionLook, QString::fromUtf16(m.caption));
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
    Shape1->setFillColor(mode == GlossaryInsertMode::Whole ? LampOn : LampOff);
    Shape2->setFillColor(mode == GlossaryInsertMode::ChineseOnly ? LampOn : LampOff);
    Shape3->setFillColor(mode == GlossaryInsertMode::EnglishOnly ? LampOn : LampOff);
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
