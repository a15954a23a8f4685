#pragma once
#include "app/EncryptionPanel.h"
#include "app/SettingsStore.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QLineEdit;

namespace quillora {

// Said when the new password could not be hashed; the old name and password stay valid.
inline const QString PasswordNotChangedMessage =
    QStringLiteral("密码没有更改：无法为新密码生成安全的存储形式，原用户名和密码仍然有效。");

class AppContext;
class PictureButton;

// Said when the new password was typed differently the second time; nothing is stored.
inline const QString NewPasswordsDifferMessage =
    QStringLiteral("两次输入的新密码不一样，密码没有更改。请重新输入新密码。");

// ksszPIC, the main window's panel for changing the sign-in name and password. Four boxes are
// confirmed one after the other; a confirmed box is locked for the rest of the run, so one run
// allows one change. The new password is typed twice in its box, so that one slip of a finger cannot
// lock the owner out; it is stored as its hash.
class PasswordPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "ksszPIC";
    PasswordPanel(AppContext& ctx, QWidget* parent);

    QLineEdit* box(int number) const { return Text[number]; } // 1..4
    // The encryption panel, once opened (null before).
    EncryptionPanel* encryptionPanel() const { return m_encryption; }

private:
    void confirmName();                  // box 1
    void confirmNewName();               // box 2
    void confirmPassword(bool byButton); // box 3
    void confirmNewPassword();           // box 4, and the change stored when it is whole
    void askAgain(bool ask);             // box 4 asks for the new password a second time, or no longer
    static bool isLocked(const QLineEdit* box);
    static void lock(QLineEdit* box);
    void openEncryption();

    AppContext& m_ctx;
    SettingsStore m_settings;
    std::array<QLineEdit*, 5> Text{};        // Text[1]..Text[4]
    std::array<PictureButton*, 5> Picture{}; // their 确认输入 buttons
    PictureButton* Picture5 = nullptr;       // 加密日记: opens the encryption panel
    QPointer<EncryptionPanel> m_encryption;
    QString m_firstNewPassword; // the new password as first typed, until it is typed again
};

// The panel as the main window hosts it, parented to that window.
QWidget* makePasswordPanel(AppContext& ctx, QWidget* parent);

} // namespace quillora
