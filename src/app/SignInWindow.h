#pragma once
#include "app/SettingsStore.h"
#include "ui/window/SkinnedWindow.h"

#include <array>
#include <memory>

class QThread;

class QLabel;
class QLineEdit;

namespace quillora {

class AppContext;
class Lamp;
class MovingDots;
class PasswordCheck;
class PictureButton;
class RecoveryPanel;
class StartScreens;

// DGLU, the sign-in window: the first window of the program. The user signs in with the name and
// password of the settings store, or anonymously; the window also carries the start-screen chooser,
// the sign-in music, the help and the exit.
class SignInWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "DGLU";
    explicit SignInWindow(AppContext& ctx);
    ~SignInWindow() override;

    // PANDUAN ("judge"), the sign-in check: both credential pairs against the two boxes; a matching pair
    // locks the boxes, lights its lamp and enables its sign-in button.
    void PANDUAN();
    // True while a check of the user's password is under way, or the first start's password hash that
    // a check would wait for is still being made.
    bool isCheckingPassword() const;

    MovingDots& dots() { return *m_dots; }
    StartScreens& startScreens() { return *m_startScreens; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildSignInArea();
    void buildStartChoices();
    void buildMusicButtons();
    void showSettingsNotice(const QString& notice);
    void loadCredentials();
    void startHash();
    void credentialsHashed();
    void userPasswordChecked(const QString& password, bool matches);
    void lockBoxes();
    void userSignIn();
    // An encrypted diary is unlocked with the password just checked, and a turning on or off that was
    // cut short is finished. False, said in a message, when the diary cannot be opened.
    bool unlockDiary();
    void anonymousSignIn();
    void showHelp();
    void openRecovery();

    AppContext& m_ctx;
    SettingsStore m_settings;
    Credentials m_initial;
    Credentials m_anonymous;

    QLineEdit* Text1 = nullptr;        // name box
    QLineEdit* Text2 = nullptr;        // password box
    PictureButton* Label1 = nullptr;   // fill in the initial name
    PictureButton* Label2 = nullptr;   // fill in the initial password
    PictureButton* Label3 = nullptr;   // the logo link
    PictureButton* Label4 = nullptr;   // 忘记密码: the recovery panel, while the diary is encrypted
    PictureButton* Picture1 = nullptr; // 匿名登录
    PictureButton* Picture2 = nullptr; // 用户登录
    PictureButton* Picture3 = nullptr; // 登陆帮助
    PictureButton* Picture4 = nullptr; // 退出软件
    PictureButton* Picture5 = nullptr; // music: play
    PictureButton* Picture6 = nullptr; // music: stop
    RecoveryPanel* m_recovery = nullptr;
    Lamp* Shape1 = nullptr; // anonymous lamp
    Lamp* Shape2 = nullptr; // user lamp
    Lamp* Shape3 = nullptr;
    Lamp* Shape4 = nullptr;
    QLabel* settingsNotice = nullptr;       // what is wrong with the settings file, when something is
    PictureButton* Image1 = nullptr;        // restore the standard picture
    std::array<PictureButton*, 16> Image{}; // Image[2]..Image[14] choose that number, Image[15] saves

    MovingDots* m_dots = nullptr;
    std::unique_ptr<StartScreens> m_startScreens;
    PasswordCheck* m_check = nullptr;
    // The first start's hash of the initial password (or of an older store's plain password), made on
    // a thread of its own so the window shows at once; the user's pair is checked once it is there.
    std::unique_ptr<QThread> m_hashThread;
    QString m_madeHash;
    bool m_hashStarted = false;
    bool m_credentialsReady = false;
    // The password the boxes held when Enter was pressed in them before the check said yes: the
    // sign-in follows the yes for that password only. Null when Enter was not the last key.
    QString m_signInOnMatch;
    bool m_checkWhenReady = false;
    // The store could not be read or its credentials not used: the user's pair is not checked at all.
    bool m_credentialsUnusable = false;
};

} // namespace quillora
