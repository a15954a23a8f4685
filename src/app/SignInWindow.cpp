#include "app/SignInWindow.h"
#include "app/MovingDots.h"
#include "app/PasswordCheck.h"
#include "app/StartScreens.h"
#include "context/AppContext.h"
#include "ui/help/HelpWindow.h"
#include "ui/window/Lamp.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QUrl>

namespace quillora {

namespace {
const QColor BoxColour(108, 144, 231);
const QColor LabelColour(224, 224, 224);
const QColor LampGreen(128, 255, 128);
const QColor LampRed(255, 128, 128);
const QColor LampLit(0, 255, 0);
const QColor LampOutline(40, 56, 84);

struct Choice
{
    int number;
    const char16_t* label;
    int x;
    int y;
};
// The two rows of start-screen buttons; 15 is 保存界面.
const Choice Choices[] = {
    {2, u"标准界面", 1420, 4830},  {3, u"星座换肤", 2250, 4830},  {4, u"恐龙世纪", 3075, 4830},
    {5, u"弱肉强食", 3885, 4830},  {6, u"雄霸天下", 4710, 4830},  {7, u"银河传说", 5520, 4830},
    {15, u"保存界面", 6380, 4830}, {8, u"水之世界", 1420, 4550},  {9, u"星海观景", 2247, 4550},
    {10, u"达芬克斯", 3074, 4550}, {11, u"石之寒意", 3901, 4550}, {12, u"旅游胜地", 4728, 4550},
    {13, u"青山绿水", 5555, 4550}, {14, u"梦境神迹", 6380, 4550},
};
} // namespace

SignInWindow::SignInWindow(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), ctx.pictures(), ctx.dialogs()), m_ctx(ctx),
      m_settings(ctx.settings()), m_initial(m_settings.initialCredentials()),
      m_anonymous(m_settings.anonymousCredentials())
{
    setSizeTw(7500, 5340);
    setFace(startPictureName(1));
    m_check = new PasswordCheck(this);
    connect(m_check, &PasswordCheck::checked, this, &SignInWindow::userPasswordChecked);

    buildSignInArea();
    buildMusicButtons();
    buildStartChoices();

    // The load, in its order.
    transparency().setAtLoad(10);
    centreOn(ctx.screen().size());
    for (QWidget* control :
         {static_cast<QWidget*>(Picture1), static_cast<QWidget*>(Picture2), static_cast<QWidget*>(Picture3),
          static_cast<QWidget*>(Picture4), static_cast<QWidget*>(Picture5), static_cast<QWidget*>(Picture6),
          static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
          static_cast<QWidget*>(Image1)})
        hand(control);
    for (PictureButton* choice : Image) {
        if (choice)
            hand(choice);
    }
    m_settings.loadCredentials(ctx.state());
    ctx.state().signInMode.clear();
    ctx.windows().window(QString::fromLatin1(HelpWindow::DesignerName));
    m_startScreens->applySaved();
}

SignInWindow::~SignInWindow() = default;

PictureButton* SignInWindow::pictureButton(const QString& designerName, int x, int y, int w, int h,
                                           const QString& tip)
{
    auto* button = new PictureButton(this, designerName);
    PressLook(button, pictures(), QStringLiteral("HFAN/") + designerName);
    placeTw(button, x, y, w, h);
    if (!tip.isEmpty())
        button->setToolTip(tip);
    return button;
}

void SignInWindow::buildSignInArea()
{
    const auto makeBox = [this](const QString& name, int y, const QString& tip) {
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->setFrame(false);
        box->setToolTip(tip);
        QPalette pal = box->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(group, QPalette::Base, BoxColour);
            pal.setColor(group, QPalette::Text,
                         group == QPalette::Disabled ? QColor(226, 232, 248) : Qt::white);
        }
        box->setPalette(pal);
        placeTw(box, 5040, y, 1335, 270);
        box->installEventFilter(this);
        return box;
    };
    Text1 = makeBox(
        QStringLiteral("Text1"), 2880,
        QStringLiteral("匿名登录用户名为：%1，初始用户登录名称为%2").arg(m_anonymous.name, m_initial.name));
    Text2 = makeBox(QStringLiteral("Text2"), 3300,
                    QStringLiteral("匿名登录密码：%1，初始用户登录密码为%2")
                        .arg(m_anonymous.password, m_initial.password));
    Text2->setEchoMode(QLineEdit::Password);
    Text2->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText);

    const auto makeFillIn = [this](const QString& name, int y, const QString& tip) {
        auto* label = new PictureButton(this, name);
        label->setText(QStringLiteral("请输入"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, LabelColour);
        label->setPalette(pal);
        label->setToolTip(tip);
        placeTw(label, 6440, y, 1000, 240);
        return label;
    };
    Label1 = makeFillIn(QStringLiteral("Label1"), 2920, QStringLiteral("点击此处自动输入初始用户登录名称"));
    Label2 = makeFillIn(QStringLiteral("Label2"), 3340, QStringLiteral("点击此处自动输入初始用户登录密码"));
    connect(Label1, &PictureButton::clicked, this, [this] {
        Text1->setText(m_initial.name);
        PANDUAN();
    });
    connect(Label2, &PictureButton::clicked, this, [this] {
        Text2->setText(m_initial.password);
        PANDUAN();
    });

    Picture1 = pictureButton(QStringLiteral("Picture1"), 4680, 3600, 1080, 270,
                             QStringLiteral("使用匿名登录该软件"));
    Picture2 = pictureButton(QStringLiteral("Picture2"), 6060, 3600, 1080, 270,
                             QStringLiteral("使用用户名和密码登录该软件"));
    Picture3 =
        pictureButton(QStringLiteral("Picture3"), 4680, 3960, 1080, 270, QStringLiteral("查看登录帮助"));
    Picture4 =
        pictureButton(QStringLiteral("Picture4"), 6060, 3960, 1080, 270, QStringLiteral("退出Quillora软件"));
    Picture2->setEnabled(false);
    connect(Picture1, &PictureButton::clicked, this, &SignInWindow::anonymousSignIn);
    connect(Picture2, &PictureButton::clicked, this, &SignInWindow::userSignIn);
    connect(Picture3, &PictureButton::clicked, this, &SignInWindow::showHelp);
    connect(Picture4, &PictureButton::clicked, this, [this] { m_ctx.endProgram(); });

    const auto makeLamp = [this](const QString& name, int x, int y, const QColor& fill) {
        auto* lamp = new Lamp(this, name, fill, LampOutline);
        placeTw(lamp, x, y, 135, 135);
        return lamp;
    };
    Shape1 = makeLamp(QStringLiteral("Shape1"), 4440, 3660, LampGreen);
    Shape2 = makeLamp(QStringLiteral("Shape2"), 5820, 3660, LampRed);
    Shape3 = makeLamp(QStringLiteral("Shape3"), 4440, 4020, LampGreen);
    Shape4 = makeLamp(QStringLiteral("Shape4"), 5820, 4020, LampGreen);

    Label3 = new PictureButton(this, QStringLiteral("Label3"));
    placeTw(Label3, 360, 3000, 2775, 975);
    Label3->setToolTip(QStringLiteral("欢迎来到“Veltrino软件工作室”，本工作室的发展离不开用户们的大力支持"));
    connect(Label3, &PictureButton::clicked, this,
            [this] { m_ctx.shell().open(QUrl(m_settings.makerSite())); });
}

void SignInWindow::buildMusicButtons()
{
    Picture5 = pictureButton(QStringLiteral("Picture5"), 280, 4800, 510, 270, QStringLiteral("播放背景音乐"));
    Picture6 = pictureButton(QStringLiteral("Picture6"), 820, 4800, 510, 270, QStringLiteral("停止背景音乐"));
    connect(Picture5, &PictureButton::clicked, this, [this] {
        m_ctx.music().start(5,
                            QStringLiteral("尽量把软件解压到文件名在7个字符以内而且是拼音或英文的文件夹中，"
                                           "否则播放可能有影响。"));
    });
    connect(Picture6, &PictureButton::clicked, this, [this] { m_ctx.music().stop(); });
}

void SignInWindow::buildStartChoices()
{
    m_dots = new MovingDots(this);
    Image1 = new PictureButton(this, QStringLiteral("Image1"));
    placeTw(Image1, 3240, 1980, 1275, 420);
    Image1->setToolTip(QStringLiteral("还原启动界面"));
    m_startScreens = std::make_unique<StartScreens>(*this, *Image1, *m_dots, m_ctx.clock(),
                                                    m_ctx.layout().startScreenFile());
    connect(Image1, &PictureButton::clicked, this, [this] { m_startScreens->choose(1); });

    for (const Choice& c : Choices) {
        const QString label = QString::fromUtf16(c.label);
        PictureButton* button =
            pictureButton(QStringLiteral("Image%1").arg(c.number), c.x, c.y, 855, 270,
                          c.number == 15 ? QStringLiteral("将您所选取的启动界面保存为默认")
                                         : QStringLiteral("启动界面：%1").arg(label));
        Image[c.number] = button;
        const int number = c.number;
        connect(button, &PictureButton::clicked, this, [this, number] {
            if (number == 15)
                m_startScreens->save();
            else
                m_startScreens->choose(number);
        });
    }
}

bool SignInWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 || watched == Text2) {
        if (event->type() == QEvent::KeyPress && watched == Text1) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                Text2->setFocus();
                return true;
            }
        } else if (event->type() == QEvent::KeyRelease) {
            PANDUAN();
        }
    }
    return SkinnedWindow::eventFilter(watched, event);
}

void SignInWindow::PANDUAN()
{
    if (Text1->text() == m_anonymous.name && Text2->text() == m_anonymous.password) {
        Picture1->setEnabled(true);
        lockBoxes();
        Shape1->setFillColor(LampLit);
        Label1->setText(QStringLiteral("正确"));
        Label2->setText(QStringLiteral("正确"));
    }
    // The user's pair is checked on its own; the password only when the name already matches, and on
    // the check thread, so typing never waits for a hash.
    const ProgramState& state = m_ctx.state();
    if (Text1->text() == state.userName)
        m_check->check(state.userPassword, Text2->text());
}

bool SignInWindow::isCheckingPassword() const
{
    return m_check->isBusy();
}

void SignInWindow::userPasswordChecked(const QString& password, bool matches)
{
    const ProgramState& state = m_ctx.state();
    // The boxes may have changed while the hash was being checked; only the pair still shown counts.
    if (!matches || Text1->text() != state.userName || Text2->text() != password)
        return;
    Picture2->setEnabled(true);
    lockBoxes();
    Shape2->setFillColor(LampLit);
    Label1->setText(QStringLiteral("用户正确"));
    Label2->setText(QStringLiteral("密码正确"));
}

void SignInWindow::lockBoxes()
{
    Text1->setEnabled(false);
    Text2->setEnabled(false);
}

void SignInWindow::userSignIn()
{
    m_startScreens->discard();
    m_ctx.state().signInMode = QStringLiteral("userb");
    const QString main = QStringLiteral("Form1");
    if (m_ctx.windows().isLoaded(main))
        m_ctx.windows().unload(main);
    hide();
    if (QWidget* form1 = m_ctx.windows().window(main)) {
        form1->show();
        form1->activateWindow();
    }
}

void SignInWindow::anonymousSignIn()
{
    hide();
    m_startScreens->discard();
    if (QWidget* chooser = m_ctx.windows().window(QStringLiteral("nimyFRM")))
        chooser->show();
}

void SignInWindow::showHelp()
{
    if (auto* help = m_ctx.windows().get<HelpWindow>())
        help->showSignInTopic(m_ctx.screen().size().width());
}

} // namespace quillora
