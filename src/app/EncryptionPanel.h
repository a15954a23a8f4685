#pragma once
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace quillora {

class AppContext;
class PictureButton;

// The sentence the encryption panel shows: what the encryption protects and what it does not.
inline const QString EncryptionSentence =
    QStringLiteral("加密后，日记、搜索索引和恢复副本在磁盘上都是密文，拿到硬盘、备份或云盘文件的人没有密码或"
                   "恢复码就读不了；但日记开着时，以您的身份运行的程序仍能读到，而忘了密码又丢了恢复码，"
                   "日记就再也打不开。");

// jmPIC, the panel that turns the encryption of the user's diary on and off, opened from the password
// panel. The switch "加密日记" acts only after the current password was typed: turning on makes the diary
// key, shows the recovery code once and seals every entry; turning off opens every entry for good. The
// progress bar follows the rewrite; a stop midway leaves every entry whole and the next sign-in finishes.
class EncryptionPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "jmPIC";
    EncryptionPanel(AppContext& ctx, QWidget* parent);

private:
    void switchClicked(bool wanted);
    void turnOn(const QString& password);
    void turnOff();
    // Rewrites every file of the diary to the state the key file says is under way, with the progress.
    void rewrite(const QString& what);
    bool isOn() const;
    void showState();
    void closePanel();

    AppContext& m_ctx;
    QLabel* Label1;             // the sentence
    QLineEdit* Text1;           // the current password
    QCheckBox* Check1;          // 加密日记
    QProgressBar* ProgressBar1; // the rewrite
    QLabel* Label2;             // what happened
    QLineEdit* Text2;           // the recovery code, shown once
    PictureButton* Picture1;    // 关闭
};

} // namespace quillora
