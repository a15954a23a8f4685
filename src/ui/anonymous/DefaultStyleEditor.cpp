/*
 * Builds the default-style anonymous diary editor: the constructor wraps the rich-text body in a
 * RichTextBody and a DiaryEntry, builds the three panes, two hidden panels and two timers, then
 * buildEntries hands the controls to AnonymousEntries and load sets the starting state. Saving,
 * listing and searching mostly go through m_entries. The on/off markers keep their state in a
 * dynamic property, so isOn reads back what setMarker wrote. The order of construction matters:
 * editCommands before the panes that connect to it, m_entries before load and the name-box
 * connections, and CrashRecovery last.
 */
#include "ui/anonymous/DefaultStyleEditor.h"
#include "art/Style.h"
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "store/DiaryEntry.h"
#include "ui/anonymous/AnonymousEntries.h"
#include "ui/anonymous/GraphicsPanel.h"
#include "ui/anonymous/NumberedLinesPanel.h"
#include "ui/window/ControlKit.h"
#include "ui/window/CrashRecovery.h"
#include "ui/window/EditCommandSet.h"
#include "ui/window/EditorKeys.h"
#include "ui/window/NameBox.h"
#include "ui/window/PictureButton.h"
#include "ui/window/RichTextBody.h"
#include "ui/window/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

namespace quillora {

namespace {

const QColor Ink(26, 32, 74);
const QString MarkerOn = QStringLiteral("nimyPIC/MarkerOn");
const QString MarkerOff = QStringLiteral("nimyPIC/MarkerOff");
const QString ClockPlaceholder = QStringLiteral("0000年00月00日00时00分00秒");

const WellLook FieldLook{.ground = Qt::white,
                         .text = Ink,
                         .border = QColor(120, 110, 170),
                         .radius = 3,
                         .padding = QStringLiteral("0 3px"),
                         .selectedGround = QColor(78, 70, 138)};

} // namespace

DefaultStyleEditor::DefaultStyleEditor(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), QStringLiteral("匿名日记编辑器"), ctx.pictures(),
                    ctx.dialogs()),
      m_ctx(ctx)
{
    // The window's size and the positions given to placeTw and moveTw below use the units of the
    // Twips helpers.
    setSizeTw(10200, 7890);
    setFace(QStringLiteral("nimyFRM1/Face"));
    // Mouse tracking lets mouseMoveEvent see moves with no button held, which it needs to hide the
    // delete button over the bare background.
    setMouseTracking(true);

    Rich1 = new RichTextControl(this);
    Rich1->setObjectName(QStringLiteral("Rich1"));
    Rich1->setFont(art::uiFont(10.5));
    placeTw(Rich1, 4430, 1370, 5440, 6190);
    // A local file opened from the body is handed to the shell as a file URL; the handler returns
    // what the shell's open call returns.
    Rich1->setOpenFileHandler(
        [&ctx](const QString& path) { return ctx.shell().open(QUrl::fromLocalFile(path)); });
    // m_entry is built on *m_body, so m_body is declared before m_entry and is destroyed after it.
    m_body = std::make_unique<RichTextBody>(*Rich1);
    // The anonymous entries carry no extension.
    m_entry = std::make_unique<DiaryEntry>(*m_body, ctx.clock(), QString());
    // Created before the panes, because buildToolPane connects buttons to editCommands and the
    // graphics panel takes its scratch area.
    editCommands = new EditCommandSet(this, Rich1,
                                      {.layout = EditCommandSet::Layout::Flat,
                                       .holdingBoxName = QStringLiteral("Picture38"),
                                       .programFolder = ctx.programFolder()});

    buildToolPane();
    buildSavePane();
    buildRightSide();

    // Both panels start hidden and are shown by showGraphicsPanel and showNumberedLines;
    // closePanels hides them again.
    Picture21 =
        new GraphicsPanel(this, GraphicsPanel::defaultStyle(), pictures(), Rich1, editCommands->scratch());
    moveTw(Picture21, 300, 1380);
    Picture21->hide();
    connect(Picture21, &GraphicsPanel::pictureFileClicked, this,
            [this] { editCommands->insertPictureFile(editCommands->holdingBox()); });
    Picture24 = new NumberedLinesPanel(this, QStringLiteral("Picture24"), pictures(), dialogs(), Rich1);
    moveTw(Picture24, 4750, 2000);
    Picture24->hide();
    connect(Picture24, &NumberedLinesPanel::wordObjectClicked, this,
            [this] { editCommands->insertTemplate(QStringLiteral("Doc1.doc")); });
    connect(Picture24, &NumberedLinesPanel::paintObjectClicked, this,
            [this] { editCommands->insertTemplate(QStringLiteral("1.bmp")); });

    // Timer1 is not started here; it is handed to AnonymousEntries through buildEntries.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &DefaultStyleEditor::Timer1Tick);
    // Timer2 stays stopped until the auto-save switch is turned on (setAutoSave), because load
    // stops it.
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(6000);
    connect(Timer2, &QTimer::timeout, this, &DefaultStyleEditor::Timer2Tick);

    // buildEntries must run before load, because load calls m_entries right away.
    buildEntries();
    load();
    // Any change of the name box, typed or set, is a switch to the custom name.
    connect(Text1, &QLineEdit::textChanged, this, [this] { setCustomMode(); });
    // textEdited fires only for the user's own typing, not for setText, so only keystrokes feed
    // the settle time that Timer2Tick waits out.
    connect(Text1, &QLineEdit::textEdited, this, [this] { m_entries->noteNameTyped(); });

    installEditorKeys(this, Rich1,
                      {[this] { saveCommand(); }, [this] { newEntry(); }, [this] { closePanels(); }});
    // Text is only kept for recovery while the entry has a folder and unsaved text; an editor with
    // no category never leaves recovery files.
    m_recovery = new CrashRecovery(
        Rich1, ctx.recoveryFiles(), QString::fromLatin1(DesignerName),
        [this] { return !m_entry->folder().isEmpty() && m_entry->hasUnsavedText(); }, this);
    // The place reported for recovery is the entry's folder and its current file name, and
    // openCategory later gets these back when it offers the text.
    m_recovery->setPlace([this] { return RecoveryPlace{m_entry->folder(), m_entry->currentFileName()}; });
    m_entries->setRecovery(m_recovery);
}

DefaultStyleEditor::~DefaultStyleEditor()
{
    // The recovery object is a child of this window, and without this line the QObject base
    // destructor would delete it only after the unique_ptr members, including m_entry, are gone.
    delete m_recovery; // while the entry it asks about still exists
}

void DefaultStyleEditor::buildToolPane()
{
    const ControlKit kit(this, pictures());
    // One row per tool button: the member to fill, the picture under nimyPIC/, the position, the
    // tooltip, and an optional member function to run on a click.
    struct Row
    {
        PictureButton** member;
        const char* name;
        const char* picture;
        int x;
        int y;
        const char* toolTip;
        void (DefaultStyleEditor::*action)();
    };
    const Row rows[] = {
        {&Picture1, "Picture1", "Close", 550, 1470, "关闭", &DefaultStyleEditor::closeCommand},
        {&Picture2, "Picture2", "Help", 978, 1470, "简要说明", &DefaultStyleEditor::showHelp},
        {&Picture3, "Picture3", "Minimise", 1410, 1470, "最小化", &DefaultStyleEditor::minimise},
        {&Picture4, "Picture4", "Clear", 1834, 1470, "清除日记内容", &DefaultStyleEditor::clearBody},
        {&Picture5, "Picture5", "SearchFocus", 2262, 1470, "搜索日记内容", nullptr},
        {&Picture6, "Picture6", "Font", 2690, 1470, "字体编辑", nullptr},
        {&Picture7, "Picture7", "Package", 3120, 1470, "加入对象包", nullptr},
        {&Picture8, "Picture8", "Pictures", 3571, 1470, "插入其他图形、图片",
         &DefaultStyleEditor::showGraphicsPanel},
        {&Picture15, "Picture15", "FontUp", 1550, 3120, "增大字号", nullptr},
        {&Picture16, "Picture16", "FontDown", 1880, 3120, "缩小字号", nullptr},
    };
    // Rows with a null action get an empty std::function; those buttons are wired by the connects
    // below.
    for (const Row& r : rows) {
        *r.member =
            kit.pictureButton({QString::fromLatin1(r.name),
                               QStringLiteral("nimyPIC/") + QString::fromLatin1(r.picture),
                               {r.x, r.y},
                               QString::fromUtf8(r.toolTip),
                               r.action ? std::function<void()>([this, a = r.action] { (this->*a)(); })
                                        : std::function<void()>()});
    }
    // The search button only moves focus to the search box; the search itself is started by
    // Picture12.
    connect(Picture5, &PictureButton::clicked, this, [this] { Text2->setFocus(); });
    connect(Picture6, &PictureButton::clicked, editCommands, [this] { editCommands->fontDialog(); });
    connect(Picture7, &PictureButton::clicked, editCommands, &EditCommandSet::insertAttachment);
    connect(Picture15, &PictureButton::clicked, this, [this] { editCommands->stepFontSize(1); });
    connect(Picture16, &PictureButton::clicked, this, [this] { editCommands->stepFontSize(-1); });

    // Markers are 240 by 240 buttons with no picture of their own; setMarker gives them the on or
    // off picture later.
    const auto marker = [&kit](const QString& name, int x, int y, const QString& toolTip,
                               std::function<void()> action) {
        return kit.pictureButton({name, {}, {x, y, 240, 240}, toolTip, std::move(action)});
    };
    // The names count from 0 while chooseSpareBox gets 1..9. For example, n = 3 gives x = 1800 +
    // 480 = 2280, the name Image1[2], and a click that chooses box 3.
    for (int n = 1; n <= SpareBoxCount; ++n)
        Image1[size_t(n - 1)] = marker(QStringLiteral("Image1[%1]").arg(n - 1), 1800 + 240 * (n - 1), 2140,
                                       {}, [this, n] { chooseSpareBox(n); });
    // Markers without a tooltip are named for a screen reader by what they choose.
    for (int n = 1; n <= SpareBoxCount; ++n)
        Image1[size_t(n - 1)]->setAccessibleName(QStringLiteral("备用箱%1").arg(n));
    // Each switch is a pair: the left marker turns the feature off and the right one turns it on,
    // and switchPair keeps exactly one of the two showing on.
    Image6 = marker(QStringLiteral("Image6"), 1550, 2640, QStringLiteral("关闭前置状态"),
                    [this] { setTopmost(false); });
    Image7 = marker(QStringLiteral("Image7"), 1880, 2640, QStringLiteral("启动前置状态"),
                    [this] { setTopmost(true); });
    Image8 = marker(QStringLiteral("Image8"), 3370, 2640, {}, [this] { setAutoSave(false); });
    Image9 = marker(QStringLiteral("Image9"), 3700, 2640, {}, [this] { setAutoSave(true); });
    Image8->setAccessibleName(QStringLiteral("关闭自动存盘"));
    Image9->setAccessibleName(QStringLiteral("打开自动存盘"));
    Image10 = marker(QStringLiteral("Image10"), 3370, 3120, QStringLiteral("关闭自动浏览"),
                     [this] { setAutoBrowse(false); });
    Image11 = marker(QStringLiteral("Image11"), 3700, 3120, QStringLiteral("打开自动浏览"),
                     [this] { setAutoBrowse(true); });
    // The step is 239, so for n = 10 the marker sits at x = 1550 + 2151 = 3701, is named
    // Image14[9] and chooses scheme 10.
    for (int n = 1; n <= ColourSchemeCount; ++n)
        Image14[size_t(n - 1)] =
            marker(QStringLiteral("Image14[%1]").arg(n - 1), 1550 + 239 * (n - 1), 3580,
                   QStringLiteral("颜色方案%1").arg(n), [this, n] { chooseColourScheme(n); });
}

void DefaultStyleEditor::buildSavePane()
{
    const ControlKit kit(this, pictures());
    Picture9 = kit.pictureButton(
        {QStringLiteral("Picture9"), QStringLiteral("nimyPIC/Save"), {3500, 4140}, {}, [this] {
             saveCommand();
         }});
    Image12 = kit.pictureButton({QStringLiteral("Image12"),
                                 {},
                                 {540, 4440, 240, 240},
                                 QStringLiteral("存盘方式：按年月日时分秒的文件名存盘"),
                                 [this] { setDateTimeMode(); }});
    // The labels beside the two naming markers are click areas that switch the naming the same way
    // as the markers.
    Label4 = kit.pictureButton(
        {QStringLiteral("Label4"), {}, {840, 4440, 2655, 255}, {}, [this] { setDateTimeMode(); }});
    Image13 = kit.pictureButton({QStringLiteral("Image13"),
                                 {},
                                 {540, 4770, 240, 240},
                                 QStringLiteral("存盘方式：自定义文件名"),
                                 [this] { setCustomMode(); }});
    Label5 = kit.pictureButton(
        {QStringLiteral("Label5"), {}, {840, 4800, 735, 255}, {}, [this] { setCustomMode(); }});
    // To the list's right edge; a name still too long for it shows both its ends (NameBox).
    Text1 = kit.nameBox(QStringLiteral("Text1"), {1590, 4770, 2400, 270});
    setWellLook(Text1, FieldLook);
    // The captions of these three are drawn on the face; a screen reader reads them from here.
    Picture9->setAccessibleName(QStringLiteral("保存日记"));
    Label4->setAccessibleName(QStringLiteral("存盘方式：按年月日时分秒的文件名存盘"));
    Label5->setAccessibleName(QStringLiteral("存盘方式：自定义文件名"));

    // A list with a single selection; AnonymousEntries fills it with the category's entries.
    File1 = kit.listWell(QStringLiteral("File1"), {510, 5270, 3480, 2190},
                         {.ground = QColor(252, 251, 255),
                          .text = Ink,
                          .border = QColor(120, 110, 170),
                          .radius = 3,
                          .selectedGround = QColor(78, 70, 138)});
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Moves over the list reach the viewport rather than the list, so tracking and the event
    // filter are set on the viewport; eventFilter then calls listHover.
    File1->setMouseTracking(true);
    File1->viewport()->setMouseTracking(true);
    File1->viewport()->installEventFilter(this);
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { m_entries->openSelected(); });

    // Over the list's lower right corner, shown while an entry is selected.
    Picture10 = kit.pictureButton({QStringLiteral("Picture10"),
                                   QStringLiteral("nimyPIC/Delete"),
                                   {3240, 7200},
                                   QStringLiteral("删除当前选中的文件"),
                                   [this] { deleteSelected(); }});
    // Raised because it is created after the list and overlaps it.
    Picture10->raise();
    Picture10->hide();
}

void DefaultStyleEditor::buildRightSide()
{
    const ControlKit kit(this, pictures());
    Label2 = kit.clickLabel({QStringLiteral("Label2"),
                             {},
                             {4320, 480, 975, 255},
                             QStringLiteral("点击这里有一个隐藏功能"),
                             [this] { showNumberedLines(); }},
                            {Ink, Qt::AlignCenter});
    // Starts with the placeholder; load's setDateTimeMode replaces it before the window is used.
    Label1 = kit.label(QStringLiteral("Label1"), {5160, 480, 3255, 255}, {Ink, Qt::AlignCenter, 9.0, true},
                       ClockPlaceholder);
    Label1->setToolTip(QStringLiteral("这里有一个隐秘小功能"));

    Picture13 = kit.pictureButton({QStringLiteral("Picture13"),
                                   QStringLiteral("nimyPIC/MoreTransparent"),
                                   {3600, 900},
                                   QStringLiteral("增加透明度"),
                                   [this] { transparency().more(); }});
    Picture14 = kit.pictureButton({QStringLiteral("Picture14"),
                                   QStringLiteral("nimyPIC/LessTransparent"),
                                   {3960, 900},
                                   QStringLiteral("减小透明度"),
                                   [this] { transparency().less(); }});
    Text2 = kit.inputBox(QStringLiteral("Text2"), {4360, 920, 2295, 270});
    Text2->setAlignment(Qt::AlignCenter);
    setWellLook(Text2, FieldLook);
    Picture12 = kit.pictureButton({QStringLiteral("Picture12"),
                                   QStringLiteral("nimyPIC/Search"),
                                   {6750, 900},
                                   QStringLiteral("搜索当前文档中的内容"),
                                   [this] { m_entries->search(Text2->text()); }});
    // Starts with the same text the searched callback shows for an empty search box.
    Label3 = kit.label(QStringLiteral("Label3"), {7560, 990, 615, 255}, {Ink, Qt::AlignCenter},
                       QStringLiteral("未输入"));
    Label6 = kit.label(QStringLiteral("Label6"), {4430, 7605, 5440, 240}, {QColor(255, 255, 255)});
}

void DefaultStyleEditor::load()
{
    m_entries->startNewSearch();
    transparency().setAtLoad(10);
    centreOn(m_ctx.screen());
    // The chooser has written the category's folder into the state before the first reference.
    const QString folder = m_ctx.state().anonymousFolder;
    // The folder is only taken when the user signed in anonymously and it lies under the program
    // folder. Otherwise the entry keeps an empty folder, so autoSaveDue and the recovery check
    // both stay false.
    if (m_ctx.state().signInMode == SignInMode::Anonymous && folder.startsWith(m_ctx.programFolder()))
        m_entry->setFolder(folder);
    m_entries->refreshList();
    // The title shows the moment from the start (not the placeholder), so an early save is named by it.
    setDateTimeMode();
    // Every switch starts on its off side, no spare box is marked, and scheme 1 is marked.
    Timer2->stop();
    for (PictureButton* off : {Image6, Image8, Image10})
        setMarker(off, true);
    for (PictureButton* on : {Image7, Image9, Image11})
        setMarker(on, false);
    for (PictureButton* box : Image1)
        setMarker(box, false);
    // The first scheme is marked; the body keeps its own background until a scheme is clicked.
    for (int n = 1; n <= ColourSchemeCount; ++n)
        setMarker(Image14[size_t(n - 1)], n == 1);
}

// Switching category resets the search and the name history before the folder changes, so neither
// carries over into the new list.
void DefaultStyleEditor::openCategory(const QString& caption, const QString& folder)
{
    Label2->setText(caption);
    m_entries->startNewSearch();
    m_entries->forgetNameHistory();
    m_entry->setFolder(folder);
    m_entries->refreshList();
    // The context is pointed at this body again, as showEvent also does.
    m_ctx.setDiaryBody(Rich1);
    // Text of this category that a crash left is offered back.
    m_recovery->offerFor(folder, dialogs(), [this](const RecoveryPlace& place) {
        // Setting Text1 fires the textChanged connection made in the constructor, which turns on
        // the custom naming.
        if (!place.fileName.isEmpty()) {
            Text1->setText(place.fileName); // the custom naming: the next save writes that entry
            m_entry->setCurrentFileName(place.fileName);
            Label1->setText(place.fileName);
        }
        // The status message is shown whether or not a file name came back.
        status(QStringLiteral("已恢复上次没来得及存盘的内容，请记得存盘。"));
    });
}

bool DefaultStyleEditor::isChanged() const
{
    return m_entry->isChanged();
}

// The picture is chosen by the flag, and the flag is stored as the property "on" that isOn reads.
void DefaultStyleEditor::setMarker(PictureButton* marker, bool on)
{
    marker->setPictures(pictures().picture(on ? MarkerOn : MarkerOff), {});
    marker->setProperty("on", on);
}

bool DefaultStyleEditor::isOn(const PictureButton* marker) const
{
    return marker->property("on").toBool();
}

// For example, setAutoSave(true) calls this with Image8 and Image9: Image8 shows off and Image9
// shows on.
void DefaultStyleEditor::switchPair(PictureButton* off, PictureButton* on, bool switchOn)
{
    setMarker(off, !switchOn);
    setMarker(on, switchOn);
}

// Each one-second tick is handed on to AnonymousEntries.
void DefaultStyleEditor::Timer1Tick()
{
    m_entries->clockTick();
}

// Each message replaces the previous one in both the label and its tooltip; no earlier messages
// are kept.
void DefaultStyleEditor::status(const QString& text)
{
    Label6->setText(text);
    Label6->setToolTip(text);
}

// The context is updated on every show, so the editor last shown is the one the side windows write
// into.
void DefaultStyleEditor::showEvent(QShowEvent* event)
{
    SkinnedWindow::showEvent(event);
    // The editor in use: the side windows write into its body.
    m_ctx.setDiaryBody(Rich1);
}

// mayClose gets the event itself; the base close handling runs only when it returns true.
void DefaultStyleEditor::closeEvent(QCloseEvent* event)
{
    // Closed from outside (the window manager): the same way out as the close button.
    if (m_entries->mayClose(event))
        SkinnedWindow::closeEvent(event);
}

// childAt returns null only where no child control lies under the pointer.
void DefaultStyleEditor::mouseMoveEvent(QMouseEvent* event)
{
    SkinnedWindow::mouseMoveEvent(event);
    // Moves over the controls reach the window too; only the bare background hides the button.
    if (!childAt(event->position().toPoint()))
        Picture10->hide();
}

// Hiding and showing again passes through showEvent, which registers the body with the context
// once more.
void DefaultStyleEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    SkinnedWindow::mouseDoubleClickEvent(event);
    hide();
    show();
}

// Events are never swallowed here; both cases only react, and then the base filter still gets the
// event. A destroyed reader leaves m_reader null, so the comparison then matches nothing.
bool DefaultStyleEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == File1->viewport() && event->type() == QEvent::MouseMove)
        m_entries->listHover();
    else if (watched == m_reader && event->type() == QEvent::Hide)
        switchPair(Image10, Image11, false);
    return SkinnedWindow::eventFilter(watched, event);
}

} // namespace quillora
