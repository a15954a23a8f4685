/*
 * Builds the forgotten-password panel inside its parent and carries out the reset. The constructor
 * lays out a prompt label, three line edits and two picture buttons at twip positions, with the
 * face taken from the picture store. confirm() checks the new password, then asks the diary vault
 * to reset it with the recovery code, passing a callback that writes the new hash through
 * SettingsStore. closePanel() empties the boxes and restores the prompt before hiding. Every
 * outcome is reported in the label that also holds the prompt.
 */
#include "app/RecoveryPanel.h"
#include "app/SettingsStore.h"
#include "context/AppContext.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace quillora {

namespace {
const QColor BoxColour(128, 128, 255);
// Prefix of the panel's pictures in the store; the Face, Confirm and Close names are appended to
// it.
const QString Store = QStringLiteral("mmhfPIC/");
const QString Prompt = QStringLiteral("输入加密日记时记下的恢复码，再输入两次新的登录密码。");
} // namespace

RecoveryPanel::RecoveryPanel(AppContext& ctx, QWidget* parent) : QWidget(parent), m_ctx(ctx)
{
    setObjectName(QString::fromLatin1(DesignerName));
    setFixedSize(sizeTw(4935, 2250));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setBrush(QPalette::Window, ctx.pictures().picture(Store + QStringLiteral("Face")));
    setPalette(back);
    const ControlKit kit(this, ctx.pictures());
    Label1 = kit.label(QStringLiteral("Label1"), {150, 315, 4635, 555},
                       {QColor(255, 236, 170), Qt::AlignLeft | Qt::AlignVCenter, 8.5}, Prompt);
    Label1->setWordWrap(true);
    const BoxLook look{.ground = BoxColour};
    Text1 = kit.flatBox(QStringLiteral("Text1"), {1740, 930, 3045, 255}, look,
                        QStringLiteral("恢复码：24 个字母和数字，横线和空格可有可无"));
    Text2 = kit.flatBox(QStringLiteral("Text2"), {1740, 1260, 1935, 255}, look);
    Text3 = kit.flatBox(QStringLiteral("Text3"), {1740, 1590, 1935, 255}, look);
    // Only the two password boxes echo as passwords; the recovery code stays readable as it is
    // typed.
    setPasswordEcho(Text2);
    setPasswordEcho(Text3);
    Picture1 = kit.pictureButton({QStringLiteral("Picture1"),
                                  Store + QStringLiteral("Confirm"),
                                  {2700, 1920, 975, 255},
                                  QStringLiteral("用恢复码设定新密码"),
                                  [this] { confirm(); }});
    Picture2 = kit.pictureButton({QStringLiteral("Picture2"),
                                  Store + QStringLiteral("Close"),
                                  {3780, 1920, 975, 255},
                                  QStringLiteral("关闭"),
                                  [this] { closePanel(); }});
    // Enter in the repeat box confirms, just as the confirm button does.
    connect(Text3, &QLineEdit::returnPressed, this, &RecoveryPanel::confirm);
}

void RecoveryPanel::confirm()
{
    const QString password = Text2->text();
    // A one-character password is refused here, before any vault work.
    if (password.size() < 2) {
        Label1->setText(QStringLiteral("新密码至少要两个字符。"));
        return;
    }
    // On a mismatch only the repeat box is cleared, so the first entry stays for another try.
    if (Text3->text() != password) {
        Text3->clear();
        Label1->setText(QStringLiteral("两次输入的新密码不一样，请再输入一次。"));
        return;
    }
    SettingsStore settings(m_ctx.settings());
    ProgramState& state = m_ctx.state();
    DiaryVault& vault = m_ctx.vault();
    QString error;
    // The wait cursor covers only the reset call and is restored before any message is shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool done = vault.resetPassword(
        Text1->text(), password,
        [&] { return settings.storeChangedCredentials(state, state.userName, password); }, &error);
    QApplication::restoreOverrideCursor();
    // The key is opened again at the sign-in with the new password.
    vault.lock();
    if (!done) {
        Label1->setText(QStringLiteral("密码没有更改：%1").arg(error));
        return;
    }
    // After success all three boxes are emptied, so neither the code nor the password stays on
    // screen.
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Label1->setText(QStringLiteral("新密码已经设好，请关闭这里，用新密码登录。"));
}

void RecoveryPanel::closePanel()
{
    Text1->clear();
    Text2->clear();
    Text3->clear();
    // The prompt is restored so the next opening does not show the last result.
    Label1->setText(Prompt);
    hide();
}

} // namespace quillora
