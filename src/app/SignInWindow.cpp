#include "app/SignInWindow.h"
#include "app/MovingDots.h"
#include "app/PasswordCheck.h"
#include "app/PasswordHash.h"
#include "app/RecoveryPanel.h"
#include "app/StartScreens.h"
#include "app/Startup.h"
#include "context/AppContext.h"
#include "store/Categories.h"
#include "store/DiaryConversion.h"
#include "ui/anonymous/AnonymousChooser.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/Form1.h"
#include "ui/window/AfterFirstPaint.h"
#include "ui/window/ControlKit.h"
#include "ui/window/Lamp.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QThread>
#include <QUrl>

#include <utility>

namespace quillora {

namespace {
const QColor BoxColour(108, 144, 231);
const QColor LabelColour(224, 224, 224);
const QColor LampGreen(128, 255, 128);
const QColor LampRed(255, 128, 128);
const QColor LampLit(0, 255, 0);
const QColor LampOutline(40, 56, 84);

// The start-screen button that saves the chosen screen rather than choosing one.
constexpr int SaveChoice = 15;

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
    : SkinnedWindow(QString::fromLatin1(DesignerName), QStringLiteral("个人日记 用户登录"), ctx.pictures(),
                    ctx.dialogs()),
      m_ctx(ctx), m_settings(ctx.settings()), m_initial(m_settings.initialCredentials()),
      m_anonymous(m_settings.anonymousCredentials())
{
    setSizeTw(7500, 5340);
    setFace(startPictureName(1));
    m_check = new PasswordCheck(this);
    connect(m_check, &PasswordCheck::checked, this, &SignInWindow::userPasswordChecked);

    buildSignInArea();
    buildMusicButtons();
    buildStartChoices();

    // The load, in its order; the clickable controls got the hand cursor as they were made.
    transparency().setAtLoad(10);
    centreOn(ctx.screen());
    loadCredentials();
    ctx.state().signInMode = SignInMode::None;
    ctx.state().anonymousFolder.clear();
    // The help window is made when the help button first asks for it.
    m_startScreens->applySaved();
}

SignInWindow::~SignInWindow()
{
    if (m_hashThread)
        m_hashThread->wait();
}

void SignInWindow::loadCredentials()
{
    // Said before the store is completed: an emptied store is told as such even once it is filled again.
    showSettingsNotice(m_settings.settingsNotice());
    const std::optional<QString> plain = m_settings.passwordToHash();
    if (!plain) {
        m_settings.completeCredentials(m_ctx.state(), QString());
        m_credentialsUnusable = !isPasswordHash(m_ctx.state().userPassword);
        m_credentialsReady = true;
        return;
    }
    // A hash takes a good part of a second and 64 MB on purpose: made off the window's thread, and
    // started once the window is on screen, so that it does not slow the window's first paint (a
    // check that needs it, or a window not shown within a moment, starts it at once).
    m_hashThread.reset(QThread::create([this, password = *plain] { m_madeHash = hashPassword(password); }));
    m_hashThread->setObjectName(QStringLiteral("FirstRunHash"));
    connect(m_hashThread.get(), &QThread::finished, this, &SignInWindow::credentialsHashed);
    runAfterFirstPaint(this, [this] { startHash(); });
}

void SignInWindow::startHash()
{
    if (!m_hashThread || m_hashStarted)
        return;
    m_hashStarted = true;
    m_hashThread->start();
}

void SignInWindow::credentialsHashed()
{
    m_hashThread->wait();
    m_settings.completeCredentials(m_ctx.state(), m_madeHash);
    m_credentialsReady = true;
    if (m_checkWhenReady) {
        m_checkWhenReady = false;
        PANDUAN();
    }
}

void SignInWindow::showSettingsNotice(const QString& notice)
{
    if (notice.isEmpty())
        return;
    // Across the top of the start picture, where every start screen leaves sky: the user reads it
    // before typing, and can select the file's place to copy it.
    settingsNotice = ControlKit(this, pictures())
                         .label(QStringLiteral("settingsNotice"), {360, 90, 6780, 990},
                                {QColor(255, 236, 170), Qt::AlignLeft | Qt::AlignVCenter, 8.5}, notice);
    settingsNotice->setWordWrap(true);
    settingsNotice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    settingsNotice->setContentsMargins(6, 2, 6, 2);
    settingsNotice->setAutoFillBackground(true);
    QPalette ground = settingsNotice->palette();
    ground.setColor(QPalette::Window, QColor(90, 20, 20, 225));
    settingsNotice->setPalette(ground);
    settingsNotice->setToolTip(notice);
}

void SignInWindow::buildSignInArea()
{
    const ControlKit kit(this, pictures());
    const BoxLook box{.ground = BoxColour, .text = Qt::white, .disabledText = QColor(226, 232, 248)};
    Text1 = kit.flatBox(
        QStringLiteral("Text1"), {5040, 2880, 1335, 270}, box,
        QStringLiteral("匿名登录用户名为：%1，初始用户登录名称为%2").arg(m_anonymous.name, m_initial.name));
    Text2 = kit.flatBox(QStringLiteral("Text2"), {5040, 3300, 1335, 270}, box,
                        QStringLiteral("匿名登录密码：%1，初始用户登录密码为%2")
                            .arg(m_anonymous.password, m_initial.password));
    setPasswordEcho(Text2);
    Text1->installEventFilter(this);
    Text2->installEventFilter(this);

    // The two 请输入 labels beside the boxes fill in the initial name and password, then check them.
    const auto fillIn = [this, &kit](const char* name, int y, const QString& tip, QLineEdit* box,
                                     const QString& value) {
        return kit.clickLabel({QString::fromLatin1(name),
                               {},
                               {6440, y, 1000, 240},
                               tip,
                               [this, box, value] {
                                   box->setText(value);
                                   PANDUAN();
                               }},
                              {LabelColour}, QStringLiteral("请输入"));
    };
    Label1 =
        fillIn("Label1", 2920, QStringLiteral("点击此处自动输入初始用户登录名称"), Text1, m_initial.name);
    Label2 =
        fillIn("Label2", 3340, QStringLiteral("点击此处自动输入初始用户登录密码"), Text2, m_initial.password);

    const auto button = [&kit](const char* name, int x, int y, const QString& tip,
                               std::function<void()> action) {
        const QString designer = QString::fromLatin1(name);
        return kit.pictureButton(
            {designer, QStringLiteral("HFAN/") + designer, {x, y, 1080, 270}, tip, std::move(action)});
    };
    Picture1 =
        button("Picture1", 4680, 3600, QStringLiteral("使用匿名登录该软件"), [this] { anonymousSignIn(); });
    Picture2 = button("Picture2", 6060, 3600, QStringLiteral("使用用户名和密码登录该软件"),
                      [this] { userSignIn(); });
    Picture3 = button("Picture3", 4680, 3960, QStringLiteral("查看登录帮助"), [this] { showHelp(); });
    Picture4 =
        button("Picture4", 6060, 3960, QStringLiteral("退出Quillora软件"), [this] { m_ctx.endProgram(); });
    Picture2->setEnabled(false);

    // A forgotten password of an encrypted diary: the recovery code sets a new one.
    Label4 = kit.clickLabel({QStringLiteral("Label4"),
                             {},
                             {6060, 4260, 1080, 240},
                             QStringLiteral("忘了加密日记的密码时，用恢复码设一个新密码"),
                             [this] { openRecovery(); }},
                            {LabelColour, Qt::AlignCenter}, QStringLiteral("忘记密码"));
    Label4->hide();

    Shape1 = kit.lamp(QStringLiteral("Shape1"), {4440, 3660, 135, 135}, LampGreen, LampOutline);
    Shape2 = kit.lamp(QStringLiteral("Shape2"), {5820, 3660, 135, 135}, LampRed, LampOutline);
    Shape3 = kit.lamp(QStringLiteral("Shape3"), {4440, 4020, 135, 135}, LampGreen, LampOutline);
    Shape4 = kit.lamp(QStringLiteral("Shape4"), {5820, 4020, 135, 135}, LampGreen, LampOutline);

    // The logo on the face is a link to the maker's site.
    Label3 = kit.pictureButton(
        {QStringLiteral("Label3"),
         {},
         {360, 3000, 2775, 975},
         QStringLiteral("欢迎来到“Veltrino软件工作室”，本工作室的发展离不开用户们的大力支持"),
         [this] { m_ctx.shell().open(QUrl(m_settings.makerSite())); }});
}

void SignInWindow::buildMusicButtons()
{
    const ControlKit kit(this, pictures());
    Picture5 = kit.pictureButton(
        {QStringLiteral("Picture5"),
         QStringLiteral("HFAN/Picture5"),
         {280, 4800, 510, 270},
         QStringLiteral("播放背景音乐"),
         [this] {
             m_ctx.music().start(5, QStringLiteral("尽量把软件解压到文件名在7个字符以内而且是拼音或英文的"
                                                   "文件夹中，否则播放可能有影响。"));
         }});
    Picture6 = kit.pictureButton({QStringLiteral("Picture6"),
                                  QStringLiteral("HFAN/Picture6"),
                                  {820, 4800, 510, 270},
                                  QStringLiteral("停止背景音乐"),
                                  [this] { m_ctx.music().stop(); }});
}

void SignInWindow::buildStartChoices()
{
    const ControlKit kit(this, pictures());
    m_dots = new MovingDots(this);
    // The start screen's own picture shows through this area; a click on it restores the standard one.
    Image1 = kit.pictureButton(
        {QStringLiteral("Image1"), {}, {3240, 1980, 1275, 420}, QStringLiteral("还原启动界面"), [this] {
             m_startScreens->choose(1);
         }});
    m_startScreens = std::make_unique<StartScreens>(*this, *Image1, *m_dots, m_ctx.clock(),
                                                    m_ctx.layout().startScreenFile());

    for (const Choice& c : Choices) {
        const QString name = QStringLiteral("Image%1").arg(c.number);
        const int number = c.number;
        Image[c.number] = kit.pictureButton(
            {name,
             QStringLiteral("HFAN/") + name,
             {c.x, c.y, 855, 270},
             number == SaveChoice ? QStringLiteral("将您所选取的启动界面保存为默认")
                                  : QStringLiteral("启动界面：%1").arg(QString::fromUtf16(c.label)),
             [this, number] {
                 if (number == SaveChoice)
                     m_startScreens->save();
                 else
                     m_startScreens->choose(number);
             }});
    }
}

bool SignInWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 || watched == Text2) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && watched == Text1) {
                Text2->setFocus();
                return true;
            }
            // Enter in the password box signs in with the pair the boxes hold: at once when it has been
            // found right, else as soon as the check finds it right.
            m_signInOnMatch = enter ? Text2->text() : QString();
            if (enter) {
                PANDUAN();
                if (m_signInOnMatch.isNull())
                    return true; // the check said yes at once and signed in
                // (匿名登录 is always open; Enter takes it only for the anonymous pair.)
                const bool anonymousPair =
                    Text1->text() == m_anonymous.name && Text2->text() == m_anonymous.password;
                if (anonymousPair || Picture2->isEnabled())
                    m_signInOnMatch = QString();
                if (anonymousPair)
                    anonymousSignIn();
                else if (Picture2->isEnabled())
                    userSignIn();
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
        Picture1->setFocus(Qt::OtherFocusReason);
    }
    // The user's pair is checked on its own; the password only when the name already matches, and on
    // the check thread, so typing never waits for a hash.
    if (m_credentialsUnusable)
        return;
    if (!m_credentialsReady) {
        m_checkWhenReady = true; // checked when the first start's hash is there
        startHash();
        return;
    }
    const ProgramState& state = m_ctx.state();
    if (Text1->text() == state.userName)
        m_check->check(state.userPassword, Text2->text());
}

bool SignInWindow::isCheckingPassword() const
{
    return !m_credentialsReady || m_check->isBusy();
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
    Picture2->setFocus(Qt::OtherFocusReason); // the keyboard's next Enter signs in
    if (!m_signInOnMatch.isNull() && std::exchange(m_signInOnMatch, QString()) == password)
        userSignIn();
}

void SignInWindow::lockBoxes()
{
    Text1->setEnabled(false);
    Text2->setEnabled(false);
}

bool SignInWindow::unlockDiary()
{
    DiaryVault& vault = m_ctx.vault();
    const DiaryVault::State state = vault.state();
    if (state == DiaryVault::State::Off)
        return true;
    QString error = vault.problem();
    // Argon2id takes its second on purpose.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool unlocked = error.isEmpty() && vault.unlock(Text2->text(), &error);
    QApplication::restoreOverrideCursor();
    if (!unlocked) {
        m_ctx.dialogs().message(
            QStringLiteral("日记已加密，但无法打开：%1。\n钥匙文件：%2").arg(error, vault.keyFile()),
            QString(), MessageIcon::Critical);
        return false;
    }
    if (state == DiaryVault::State::On)
        return true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ConversionEnd end = completeConversion(vault, m_ctx.layout(), UserTree);
    QApplication::restoreOverrideCursor();
    const QString what =
        state == DiaryVault::State::TurningOn ? QStringLiteral("加密") : QStringLiteral("解密");
    if (end.finished) {
        m_ctx.state().startNotice = QStringLiteral("上次没有做完的日记%1已经完成。").arg(what);
    } else {
        const QString why = end.error.isEmpty() ? end.rewrite.failed.join(QStringLiteral("；")) : end.error;
        m_ctx.state().startNotice = QStringLiteral("日记%1还没有做完（下次登录时再试）：%2").arg(what, why);
    }
    return true;
}

void SignInWindow::userSignIn()
{
    if (!unlockDiary())
        return;
    m_startScreens->discard();
    m_ctx.state().signInMode = SignInMode::User;
    m_ctx.state().anonymousFolder.clear();
    if (m_ctx.windows().isLoaded<Form1>())
        m_ctx.windows().unload<Form1>();
    hide();
    if (!claimSingleCopy(m_ctx))
        return;
    if (QWidget* form1 = m_ctx.windows().get<Form1>()) {
        m_ctx.dialogs().setParentWindow(form1);
        form1->show();
        form1->activateWindow();
    }
}

void SignInWindow::anonymousSignIn()
{
    hide();
    m_startScreens->discard();
    if (QWidget* chooser = m_ctx.windows().get<AnonymousChooser>()) {
        m_ctx.dialogs().setParentWindow(chooser);
        chooser->show();
    }
}

void SignInWindow::showEvent(QShowEvent* event)
{
    SkinnedWindow::showEvent(event);
    Label4->setVisible(m_ctx.vault().state() != DiaryVault::State::Off);
}

void SignInWindow::openRecovery()
{
    if (!m_recovery) {
        m_recovery = new RecoveryPanel(m_ctx, this);
        m_recovery->move(pointTw(2280, 2760));
    }
    m_recovery->show();
    m_recovery->raise();
}

void SignInWindow::showHelp()
{
    if (auto* help = m_ctx.windows().get<HelpWindow>())
        help->showSignInTopic(m_ctx.screen().size().width());
}

} // namespace quillora
