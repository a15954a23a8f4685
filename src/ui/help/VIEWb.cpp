#include "ui/help/VIEWb.h"
#include "art/Painters.h"
#include "art/Style.h"
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/window/ControlKit.h"
#include "ui/window/FacedPanel.h"
#include "ui/window/HandCursor.h"
#include "ui/window/Lamp.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace quillora {

namespace {

const QString ButtonStore = QStringLiteral("VIEWa/");
const QString OwnStore = QStringLiteral("VIEWb/");

// The list panel's colours: a dark olive bed, the phrases in green on pale green.
const QColor ListBed(64, 64, 0);
const QColor ListGround(233, 254, 240);
const QColor ListText(0, 112, 0);

// The text frame at the start, before the text box grows wider than it.
constexpr int FrameLeftTw = 3760;
constexpr int FrameTopTw = 520;
constexpr int FrameWidthTw = 7450;
constexpr int FrameHeightTw = 6960;
constexpr int SentencePanelHomeX = 3120;
constexpr int ChoicePanelX = 520;
constexpr int ChoicePanelY = 3860;
constexpr int MarkerY = 5415;
constexpr int MarkerStartX = 1420;
constexpr int WidestTw = 8055;   // widening stops once the box is this wide
constexpr int NarrowestTw = 100; // narrowing stops once the box is this narrow
constexpr int WidthStepTw = 80;

// A button's pictures in the store VIEWa.
QString buttonPicture(const char* name)
{
    return ButtonStore + QString::fromLatin1(name);
}

} // namespace

VIEWb::VIEWb(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), QStringLiteral("浏览"), ctx.pictures(), ctx.dialogs(),
                    Options{.draggable = false, .inTaskBar = false, .keepOnTop = false}),
      m_ctx(ctx)
{
    setSizeTw(11715, 8115);
    setFace(OwnStore + QStringLiteral("Face"));
    buildFrameAndLists();
    buildButtons();
    buildSpeeds();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &VIEWb::Timer1Tick);
    load();
}

void VIEWb::buildFrameAndLists()
{
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    placeTw(Picture1, FrameLeftTw, FrameTopTw, FrameWidthTw, FrameHeightTw);

    Text1 = new QTextEdit(Picture1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAcceptRichText(false);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->document()->setDocumentMargin(8);

    Picture6 = new QWidget(this);
    Picture6->setObjectName(QStringLiteral("Picture6"));
    Picture6->setAutoFillBackground(true);
    QPalette bed = Picture6->palette();
    bed.setColor(QPalette::Window, ListBed);
    Picture6->setPalette(bed);
    Picture6->hide();

    List1 = new QListWidget(Picture6);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(art::uiFont(10.5));
    List1->setWordWrap(true);
    List1->setAlternatingRowColors(true);
    List1->setFrameShape(QFrame::NoFrame);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setStyleSheet(
        QStringLiteral("QListWidget { background: %1; alternate-background-color: %2; color: %3; "
                       "selection-background-color: %4; selection-color: white; }"
                       "QListWidget::item { padding: 3px 6px; }")
            .arg(ListGround.name(), ListGround.darker(104).name(), ListText.name(), ListText.name()));
    placeText();
    List1->setCursor(handCursorShape(pictures()));
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { appendEntry(item->text()); });
    // Enter on an entry adds it as a click does; the panel is gone by then when a click came first.
    connect(List1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (Picture6->isVisible())
            appendEntry(item->text());
    });

    const QPixmap panelFace = pictures().picture(OwnStore + QStringLiteral("Picture15"));
    Picture15 = new FacedPanel(this, QStringLiteral("Picture15"), panelFace, panelFace.size());
    moveTw(Picture15, ChoicePanelX, ChoicePanelY);
    Picture17 = new FacedPanel(this, QStringLiteral("Picture17"),
                               pictures().picture(OwnStore + QStringLiteral("Picture17")), panelFace.size());
    moveTw(Picture17, SentencePanelHomeX, ChoicePanelY);
    Picture17->hide();
}

void VIEWb::buildButtons()
{
    // The column of the window: input, scrolling, width, leaving.
    struct Command
    {
        PictureButton** member;
        const char* name;
        PlaceTw at;
        const char16_t* toolTip;
        void (VIEWb::*action)();
    };
    const Command column[] = {
        {&Picture14,
         "Picture14",
         {520, 1040},
         u"打开教师专用评语库，单击一条评语即加到正文末尾",
         &VIEWb::openCommentPanel},
        {&Picture16,
         "Picture16",
         {520, 1520},
         u"打开英语900句，单击一句即加到正文末尾",
         &VIEWb::openSentencePanel},
        {&Picture21, "Picture21", {520, 2000}, u"收起列表，回到正文继续输入", &VIEWb::closeListPanel},
        {&Picture5, "Picture5", {520, 5760}, u"让正文按所选速度自动向上滚动", &VIEWb::startScrolling},
        {&Picture4, "Picture4", {2020, 5760}, u"停止滚动，正文回到开头", &VIEWb::stopScrolling},
        {&Picture2, "Picture2", {520, 6240}, u"加宽正文的显示区", &VIEWb::widen},
        {&Picture3, "Picture3", {2020, 6240}, u"收窄正文的显示区", &VIEWb::narrow},
        {&Picture13, "Picture13", {520, 6900}, u"退出浏览，内容返回主操作窗口", &VIEWb::leave},
    };
    const ControlKit kit(this, pictures());
    for (const Command& c : column) {
        *c.member = kit.pictureButton({QString::fromLatin1(c.name), buttonPicture(c.name), c.at,
                                       QString::fromUtf16(c.toolTip),
                                       [this, action = c.action] { (this->*action)(); }});
    }

    // The five comment lists, in their panel.
    struct CommentButton
    {
        PictureButton** member;
        const char* name;
        PlaceTw at;
        const char16_t* toolTip;
        CommentList list;
    };
    const CommentButton commentButtons[] = {
        {&Picture12, "Picture12", {60, 60}, u"打开幼儿园幼师专用评语库", CommentList::Kindergarten},
        {&Picture10, "Picture10", {1490, 60}, u"打开小学教师专用评语库", CommentList::Primary},
        {&Picture9, "Picture9", {60, 420}, u"打开初中教师专用评语库", CommentList::Junior},
        {&Picture8, "Picture8", {1490, 420}, u"打开高中教师专用评语库", CommentList::Senior},
        {&Picture7, "Picture7", {60, 780}, u"打开通用评语大全", CommentList::General},
    };
    const ControlKit comments(Picture15, pictures());
    for (const CommentButton& b : commentButtons) {
        *b.member = comments.pictureButton({QString::fromLatin1(b.name), buttonPicture(b.name), b.at,
                                            QString::fromUtf16(b.toolTip),
                                            [this, list = b.list] { showComments(list); }});
    }

    // The three sentence lists, in theirs.
    struct SentenceButton
    {
        PictureButton** member;
        const char* name;
        PlaceTw at;
        const char16_t* toolTip;
        ListKind kind;
    };
    const SentenceButton sentenceButtons[] = {
        {&Picture18, "Picture18", {60, 60}, u"列出900句英文", ListKind::English},
        {&Picture19, "Picture19", {60, 420}, u"列出900句英文的中文译文", ListKind::Chinese},
        {&Picture20, "Picture20", {60, 780}, u"英文与中文译文逐句对照列出", ListKind::Mixed},
    };
    const ControlKit sentences(Picture17, pictures());
    for (const SentenceButton& b : sentenceButtons) {
        *b.member = sentences.pictureButton({QString::fromLatin1(b.name), buttonPicture(b.name), b.at,
                                             QString::fromUtf16(b.toolTip),
                                             [this, kind = b.kind] { showSentences(kind); }});
    }
}

void VIEWb::buildSpeeds()
{
    Image3 = new QLabel(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setPixmap(pictures().picture(OwnStore + QStringLiteral("Image3")));
    Image3->resize(Image3->pixmap().deviceIndependentSize().toSize());
    moveTw(Image3, MarkerStartX, MarkerY);

    // Invisible click areas over the words painted on the face: the interval they set and where the
    // marker goes (-1: the bottom strip's two have no marker of their own).
    struct Speed
    {
        PictureButton** member;
        const char* name;
        PlaceTw at;
        const char16_t* toolTip;
        int interval;
        int markerX;
    };
    const Speed speeds[] = {
        {&Label1, "Label1", {1360, 5160, 400, 240}, u"低速：每1秒上移一步", 1000, 1440},
        {&Label5, "Label5", {1880, 5160, 400, 240}, u"中速：每0.6秒上移一步", 600, 1960},
        {&Label6, "Label6", {2420, 5160, 400, 240}, u"高速：每0.2秒上移一步", 200, 2500},
        {&Label2, "Label2", {9780, 7600, 600, 300}, u"舒缓：每1秒上移一步", 1000, -1},
        {&Label3, "Label3", {10500, 7600, 600, 300}, u"轻快：每0.3秒上移一步", 300, -1},
    };
    const ControlKit kit(this, pictures());
    for (const Speed& s : speeds) {
        *s.member = kit.pictureButton(
            {QString::fromLatin1(s.name), {}, s.at, QString::fromUtf16(s.toolTip), [this, s] {
                 chooseSpeed(s.interval, s.markerX);
             }});
    }
}

void VIEWb::load()
{
    // The main window's text, plain, in the look of its body.
    if (RichTextControl* body = m_ctx.diaryBody()) {
        Text1->setPlainText(body->Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        const QFont bodyFont = body->font();
        QFont font(bodyFont.family());
        font.setPointSizeF(bodyFont.pointSizeF());
        font.setBold(bodyFont.bold());
        Text1->setFont(font);
        QPalette pal = Text1->palette();
        pal.setColor(QPalette::Base, body->BackColor());
        pal.setColor(QPalette::Text, body->palette().color(QPalette::Text));
        Text1->setPalette(pal);
        QPalette frame = Picture1->palette();
        frame.setColor(QPalette::Window, body->BackColor());
        Picture1->setPalette(frame);
    }
    Timer1->stop();
    Timer1->setInterval(1000);
    m_ctx.phraseLibrary();
    centreOn(m_ctx.screen());
    Text1->setFocus();
}

QString VIEWb::text() const
{
    return Text1->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void VIEWb::duBIAO(CommentList list, int first, int last)
{
    List1->clear();
    List1->addItems(m_ctx.phraseLibrary().comments(list, first, last));
}

void VIEWb::showComments(CommentList list)
{
    Picture6->show();
    Picture6->raise();
    duBIAO(list, 1, m_ctx.phraseLibrary().commentCount(list));
}

void VIEWb::showSentences(ListKind kind)
{
    const PhraseLibrary& library = m_ctx.phraseLibrary();
    Picture6->show();
    Picture6->raise();
    List1->clear();
    if (kind == ListKind::English)
        List1->addItems(library.englishSentences());
    else if (kind == ListKind::Chinese)
        List1->addItems(library.chineseSentences());
    else
        List1->addItems(library.mixedSentences());
}

void VIEWb::openCommentPanel()
{
    Picture15->show();
    Picture17->hide();
    showComments(CommentList::Kindergarten);
}

void VIEWb::openSentencePanel()
{
    moveTw(Picture17, ChoicePanelX, ChoicePanelY);
    Picture17->show();
    Picture15->hide();
    showSentences(ListKind::English);
}

void VIEWb::closeListPanel()
{
    Picture6->hide();
    Text1->setFocus();
}

void VIEWb::appendEntry(const QString& entry)
{
    // Right after the last character, with no separator, whatever the text ends with.
    QTextCursor end(Text1->document());
    end.movePosition(QTextCursor::End);
    end.insertText(entry);
    Text1->setTextCursor(end);
    closeListPanel();
}

void VIEWb::chooseSpeed(int interval, int markerX)
{
    // A running timer takes the new pace at once; a stopped one keeps it for the next start.
    Timer1->setInterval(interval);
    if (markerX >= 0)
        moveTw(Image3, markerX, MarkerY);
}

bool VIEWb::isScrolling() const
{
    return Timer1->isActive();
}

int VIEWb::scrollInterval() const
{
    return Timer1->interval();
}

void VIEWb::placeText()
{
    // The frame grows to both sides with a text box wider than it, so no line loses its first
    // characters and the scroll bar stays in view; the list panel keeps lying over the frame.
    const int frameLeft = FrameLeftTw + std::min(0, m_textLeft);
    const int frameWidth =
        std::max(FrameLeftTw + FrameWidthTw, FrameLeftTw + m_textLeft + m_textWidth) - frameLeft;
    placeTw(Picture1, frameLeft, FrameTopTw, frameWidth, FrameHeightTw);
    placeTw(Picture6, frameLeft + 10, FrameTopTw - 30, frameWidth + 10, FrameHeightTw + 15);
    placeTw(List1, 60, 30, frameWidth - 150, FrameHeightTw - 90);
    placeTw(Text1, m_textLeft - (frameLeft - FrameLeftTw), m_textTop, m_textWidth, m_textHeight);
}

void VIEWb::startScrolling()
{
    // The whole text lies in the tall box now: its scroll bar would have nothing to scroll.
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textTop = 0;
    m_textHeight = ScrollingHeightTw;
    placeText();
    Timer1->start();
}

void VIEWb::stopScrolling()
{
    Timer1->stop();
    m_textHeight = TextHeightTw;
    m_textTop = 0;
    placeText();
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

bool VIEWb::lastLineInView() const
{
    QTextDocument* doc = Text1->document();
    const double textBottom = doc->documentLayout()->documentSize().height() - doc->documentMargin();
    const double bottomInFrame =
        Text1->y() + Text1->viewport()->y() + textBottom - Text1->verticalScrollBar()->value();
    return bottomInFrame <= Picture1->height();
}

void VIEWb::Timer1Tick()
{
    // The text moves up until its last line has come into view, and stops there.
    if (lastLineInView()) {
        Timer1->stop();
        return;
    }
    m_textTop -= ScrollStepTw;
    placeText();
    if (lastLineInView())
        Timer1->stop();
}

void VIEWb::widen()
{
    if (m_textWidth >= WidestTw)
        return;
    m_textWidth += WidthStepTw;
    m_textLeft -= WidthStepTw / 2;
    placeText();
}

void VIEWb::narrow()
{
    if (m_textWidth <= NarrowestTw)
        return;
    m_textWidth -= WidthStepTw;
    m_textLeft += WidthStepTw / 2;
    placeText();
}

void VIEWb::leave()
{
    if (m_left)
        return;
    m_left = true;
    Timer1->stop();
    // The text goes back as plain text, as one step the main window's Ctrl+Z can take back; a replaced
    // body always counts as changed, so the silent save before the next open or the exit keeps it.
    if (RichTextControl* body = m_ctx.diaryBody()) {
        body->replaceText(text());
        body->document()->setModified(true);
        body->window()->show();
    }
    hide();
    // Unloaded once this click has run its course, so the next opening starts afresh.
    QTimer::singleShot(0, this, [this] { m_ctx.windows().unload<VIEWb>(); });
}

void VIEWb::closeEvent(QCloseEvent* event)
{
    // Closed by the window system, the window still hands its text back and brings the main window back.
    leave();
    event->accept();
}

} // namespace quillora
