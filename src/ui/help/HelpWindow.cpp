#include "ui/help/HelpWindow.h"
#include "context/AppContext.h"
#include "ui/help/HelpTopics.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QLabel>
#include <QUrl>

namespace quillora {

namespace {
constexpr int ScrollHover = 10;
constexpr int ScrollClick = 100;
const QString Store = QStringLiteral("BUTTON3FRm/");

QString initialText(const HelpSettings& s)
{
    if (s.initialName == s.initialPassword)
        return s.initialName;
    return s.initialName + QStringLiteral("”和“") + s.initialPassword;
}
} // namespace

HelpWindow::HelpWindow(AppContext& ctx, HelpSettings settings)
    : SkinnedWindow(QString::fromLatin1(DesignerName), ctx.pictures(), ctx.dialogs(),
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

    Label1 = new QLabel(Picture13);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->setContentsMargins(px(120), px(60), px(60), 0);
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(pal);
    placeTw(Label1, 0, 0, 5565, 10000);

    Image2 = button(Picture13, QStringLiteral("Image2"), 5640, 0, 210, 1500);
    Image3 = button(Picture13, QStringLiteral("Image3"), 5620, 1560, 210, 855);
    Image1 = button(Picture13, QStringLiteral("Image1"), 5640, 2520, 210, 1500);
    Image2->setToolTip(QStringLiteral("向前翻看"));
    Image3->setToolTip(QStringLiteral("回到开头"));
    Image1->setToolTip(QStringLiteral("向后翻看"));
    for (PictureButton* bar : {Image1, Image2})
        bar->setMouseTracking(true);
    connect(Image2, &PictureButton::entered, this, [this] { setTextTopTw(m_textTop + ScrollHover); });
    connect(Image2, &PictureButton::clicked, this, [this] { setTextTopTw(m_textTop + ScrollClick); });
    connect(Image1, &PictureButton::entered, this, [this] { setTextTopTw(m_textTop - ScrollHover); });
    connect(Image1, &PictureButton::clicked, this, [this] { setTextTopTw(m_textTop - ScrollClick); });
    connect(Image3, &PictureButton::clicked, this, [this] { setTextTopTw(0); });

    Picture15 = new QLabel(Picture13);
    Picture15->setObjectName(QStringLiteral("Picture15"));
    Picture15->setPixmap(pictures().picture(Store + QStringLiteral("Picture15")));
    placeTw(Picture15, -100, 30, 5940, 3945);
    const auto link = [this](const QString& name, const QString& caption, int y) {
        auto* label = new PictureButton(Picture15, name);
        label->setText(QStringLiteral("<u>%1</u>").arg(caption));
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, QColor(255, 236, 160));
        label->setPalette(p);
        placeTw(label, 3900, y, 1500, 300);
        hand(label);
        return label;
    };
    Label2 = link(QStringLiteral("Label2"), QStringLiteral("软件详细介绍"), 3240);
    Label3 = link(QStringLiteral("Label3"), QStringLiteral("软件下载地址"), 3540);
    Label2->setToolTip(m_settings.productPage);
    Label3->setToolTip(m_settings.downloadPage);
    connect(Label2, &PictureButton::clicked, this, [this] { openLink(m_settings.productPage); });
    connect(Label3, &PictureButton::clicked, this, [this] { openLink(m_settings.downloadPage); });

    for (const HelpTopic& topic : helpTopics()) {
        PictureButton* b = button(this, QString::fromLatin1(topic.button), 100, topic.y, 1215, 300);
        b->setToolTip(topic.title);
        const QString title = topic.title;
        connect(b, &PictureButton::clicked, this, [this, title] { showTopic(title); });
        m_topicButtons[title] = b;
    }
    Picture16 = button(this, QStringLiteral("Picture16"), 100, 3780, 1215, 300);
    Picture16->setToolTip(QStringLiteral("精品软件"));
    connect(Picture16, &PictureButton::clicked, this, [this] {
        Picture15->show();
        Picture15->raise();
    });
    Picture1 = button(this, QStringLiteral("Picture1"), 100, 4440, 1215, 300);
    Picture1->setToolTip(QStringLiteral("退出帮助"));
    connect(Picture1, &PictureButton::clicked, this, &QWidget::hide);

    // The load: on top (a window option), centred, the load form of 软件简介, no advertisement.
    centreOn(ctx.screen().size());
    setTopicText(composeTopicText(QStringLiteral("软件简介"),
                                  helpParagraphs(IntroLoadFile, initialText(m_settings)),
                                  ParagraphBreaks::All));
    Picture15->hide();
}

PictureButton* HelpWindow::button(QWidget* parent, const QString& designerName, int x, int y, int w, int h)
{
    auto* b = new PictureButton(parent, designerName);
    PressLook(b, pictures(), Store + designerName);
    placeTw(b, x, y, w, h);
    hand(b);
    return b;
}

void HelpWindow::setTextTopTw(int top)
{
    m_textTop = top;
    moveTw(Label1, 0, m_textTop);
}

void HelpWindow::setTopicText(const QString& text)
{
    m_text = text;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Label1->setText(shown);
}

void HelpWindow::showTopic(const QString& title)
{
    const HelpTopic* topic = findHelpTopic(title);
    if (!topic)
        return;
    Picture15->hide();
    if (topic->resetsScroll)
        setTextTopTw(0);
    setTopicText(
        composeTopicText(topic->title, helpParagraphs(topic->file, initialText(m_settings)), topic->breaks));
}

void HelpWindow::showSignInTopic(int screenWidth)
{
    show();
    move(screenWidth / 2 - width() / 2, y());
    const HelpTopic* topic = findHelpTopic(QStringLiteral("登陆简介"));
    setTopicText(
        composeTopicText(topic->title, helpParagraphs(topic->file, initialText(m_settings)), topic->breaks));
}

void HelpWindow::showCentredAcross(int screenWidth)
{
    show();
    move((screenWidth - width()) / 2, y());
}

void HelpWindow::openLink(const QString& address)
{
    m_ctx.shell().open(QUrl(address));
}

} // namespace quillora
