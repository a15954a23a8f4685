/*
 * Builds the help window: a frame holding a tall text label, three scroll bars beside it, an
 * advertisement panel over the frame, and a column of topic buttons made from the topic table.
 * Scrolling only moves the label's top inside the frame, which clips it; m_textTop holds that
 * offset in twips. Each topic button reads its topic's file afresh and sets the label's text, and
 * m_text keeps that text in its CR LF form. At load the window shows the load form of 软件简介, with
 * the advertisement hidden.
 */
#include "ui/help/HelpWindow.h"
#include "context/AppContext.h"
#include "ui/help/HelpTopics.h"
#include "ui/window/ControlKit.h"
#include "ui/window/OnScreen.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QLabel>
#include <QUrl>

namespace quillora {

namespace {
// Twips moved each time: a small step when the pointer enters a bar, a larger one for each click.
constexpr int ScrollHover = 10;
constexpr int ScrollClick = 100;
// The store prefix shared by every picture of this window.
const QString Store = QStringLiteral("BUTTON3FRm/");

QString initialText(const HelpSettings& s)
{
    // A name equal to the password is named once; otherwise the two are joined by the separator
    // text. The result fills "{initial}" in the help files.
    if (s.initialName == s.initialPassword)
        return s.initialName;
    return s.initialName + QStringLiteral("”和“") + s.initialPassword;
}
} // namespace

HelpWindow::HelpWindow(AppContext& ctx, HelpSettings settings)
    : SkinnedWindow(QString::fromLatin1(DesignerName), QStringLiteral("帮助"), ctx.pictures(), ctx.dialogs(),
                    Options{.draggable = false, .inTaskBar = false, .keepOnTop = true}),
      m_ctx(ctx), m_settings(std::move(settings))
{
    setSizeTw(7530, 5355);
    setFace(Store + QStringLiteral("Face"));

    auto* frame = new QLabel(this);
    frame->setObjectName(QStringLiteral("Picture13"));
    frame->setPixmap(pictures().picture(Store + QStringLiteral("Picture13")));
    placeTw(frame, 1440, 840, 5880, 3900);
    Picture13 = frame;

    // A child of the frame, so any text outside the frame is clipped. It is 10000 twips tall so
    // that a long topic fits, and moving its top brings the rest into view.
    Label1 = new QLabel(Picture13);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so characters in a topic are never read as markup.
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->setContentsMargins(px(120), px(60), px(60), 0);
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(pal);
    placeTw(Label1, 0, 0, 5565, 10000);

    // The three bars at the frame's right edge scroll the text.
    const ControlKit frameKit(Picture13, pictures());
    const auto bar = [&frameKit](const char* name, PlaceTw at, const QString& tip,
                                 std::function<void()> action) {
        const QString designer = QString::fromLatin1(name);
        return frameKit.pictureButton({designer, Store + designer, at, tip, std::move(action)});
    };
    // Adding to the top moves the text down and shows earlier lines; Image1 subtracts and shows
    // later ones.
    Image2 = bar("Image2", {5640, 0, 210, 1500}, QStringLiteral("向前翻看"),
                 [this] { setTextTopTw(m_textTop + ScrollClick); });
    Image3 = bar("Image3", {5620, 1560, 210, 855}, QStringLiteral("回到开头"), [this] { setTextTopTw(0); });
    Image1 = bar("Image1", {5640, 2520, 210, 1500}, QStringLiteral("向后翻看"),
                 [this] { setTextTopTw(m_textTop - ScrollClick); });
    // Passing over a bar scrolls too, a little at a time.
    for (PictureButton* b : {Image1, Image2})
        b->setMouseTracking(true);
    // entered fires each time the pointer comes onto a bar, so every pass over one moves the text
    // by ScrollHover twips.
    connect(Image2, &PictureButton::entered, this, [this] { setTextTopTw(m_textTop + ScrollHover); });
    connect(Image1, &PictureButton::entered, this, [this] { setTextTopTw(m_textTop - ScrollHover); });

    Picture15 = new QLabel(Picture13);
    Picture15->setObjectName(QStringLiteral("Picture15"));
    Picture15->setPixmap(pictures().picture(Store + QStringLiteral("Picture15")));
    // Placed a little past the frame's left edge and larger than it, so that when shown it covers
    // the text and the scroll bars.
    placeTw(Picture15, -100, 30, 5940, 3945);
    const ControlKit advertKit(Picture15, pictures());
    const TextLook link{QColor(255, 236, 160), Qt::AlignCenter};
    // The page address is used both as the tooltip and as the target openLink opens.
    Label2 = advertKit.clickLabel({QStringLiteral("Label2"),
                                   {},
                                   {3900, 3240, 1500, 300},
                                   m_settings.productPage,
                                   [this] { openLink(m_settings.productPage); }},
                                  link, QStringLiteral("<u>软件详细介绍</u>"));
    Label3 = advertKit.clickLabel({QStringLiteral("Label3"),
                                   {},
                                   {3900, 3540, 1500, 300},
                                   m_settings.downloadPage,
                                   [this] { openLink(m_settings.downloadPage); }},
                                  link, QStringLiteral("<u>软件下载地址</u>"));

    const ControlKit kit(this, pictures());
    // One button is made per table row, at the row's y. The buttons are not kept in members; each
    // lambda holds only its topic id.
    for (const HelpTopic& topic : helpTopics()) {
        const QString name = QString::fromLatin1(topic.button);
        const HelpTopicId id = topic.id;
        kit.pictureButton(
            {name, Store + name, {100, topic.y, 1215, 300}, topic.title, [this, id] { showTopic(id); }});
    }
    Picture16 = kit.pictureButton({QStringLiteral("Picture16"),
                                   Store + QStringLiteral("Picture16"),
                                   {100, 3780, 1215, 300},
                                   QStringLiteral("精品软件"),
                                   [this] {
                                       Picture15->show();
                                       Picture15->raise();
                                   }});
    Picture1 = kit.pictureButton({QStringLiteral("Picture1"),
                                  Store + QStringLiteral("Picture1"),
                                  {100, 4440, 1215, 300},
                                  QStringLiteral("退出帮助"),
                                  [this] { hide(); }});

    // The load: on top (a window option), centred, the load form of 软件简介, no advertisement.
    centreOn(ctx.screen());
    // The load text comes from IntroLoadFile rather than from the intro topic's own file, with
    // line breaks between all its paragraphs.
    setTopicText(composeTopicText(QStringLiteral("软件简介"),
                                  helpParagraphs(IntroLoadFile, initialText(m_settings)),
                                  ParagraphBreaks::All));
    Picture15->hide();
}

void HelpWindow::setTextTopTw(int top)
{
    // Any value is taken as it is: three clicks on Image2 from 0 give 300, and a click on Image3
    // gives 0.
    m_textTop = top;
    moveTw(Label1, 0, m_textTop);
}

void HelpWindow::setTopicText(const QString& text)
{
    m_text = text;
    QString shown = text;
    // The label gets LF line breaks, while m_text keeps CR LF for topicText().
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Label1->setText(shown);
}

void HelpWindow::showTopic(HelpTopicId id)
{
    const HelpTopic& topic = helpTopic(id);
    Picture15->hide();
    // Only topics flagged resetsScroll return to the top; the others keep the current offset.
    if (topic.resetsScroll)
        setTextTopTw(0);
    setTopicText(topicText(topic));
}

QString HelpWindow::topicText(const HelpTopic& topic) const
{
    return composeTopicText(topic.title, helpParagraphs(topic.file, initialText(m_settings)), topic.breaks);
}

void HelpWindow::showSignInTopic(int screenWidth)
{
    show();
    // Centred across the given width with the window's y kept: with screenWidth 1920 and a
    // 500-pixel window, x = 960 - 250 = 710. The scroll offset is not reset.
    placeOnScreen(this, {screenWidth / 2 - width() / 2, y()}, m_ctx.screen());
    setTopicText(topicText(helpTopic(HelpTopicId::SignIn)));
}

void HelpWindow::showCentredAcross(int screenWidth)
{
    show();
    // Centred across the given width with the window's y kept: (1920 - 500) / 2 = 710. The topic
    // text is left as it is.
    placeOnScreen(this, {(screenWidth - width()) / 2, y()}, m_ctx.screen());
}

void HelpWindow::openLink(const QString& address)
{
    // The address goes to the context's shell as a URL.
    m_ctx.shell().open(QUrl(address));
}

} // namespace quillora
