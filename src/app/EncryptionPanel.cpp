/*
 * Turns the diary's encryption on or off, and acts only once the typed text matches the stored
 * sign-in hash. switchClicked checks that password and calls turnOn or turnOff. Each of these
 * moves the vault into its turning state and then hands over to rewrite, which runs
 * completeConversion over the user's files. During that run it drives the progress bar and lets
 * paint events through. The checkbox is always set back from the vault's state through isOn, never
 * left at what was clicked. Label2 keeps the outcome of the last action until closePanel clears it
 * together with the recovery code.
 */
#include "app/EncryptionPanel.h"
#include "app/PasswordHash.h"
#include "context/AppContext.h"
#include "store/Categories.h"
#include "store/DiaryConversion.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace quillora {

namespace {
const QColor BoxColour(128, 128, 255);
const QString Store = QStringLiteral("jmPIC/");
} // namespace

EncryptionPanel::EncryptionPanel(AppContext& ctx, QWidget* parent) : QWidget(parent), m_ctx(ctx)
{
    setObjectName(QString::fromLatin1(DesignerName));
    setFixedSize(sizeTw(4935, 3150));
    setAutoFillBackground(true);
    QPalette back = palette();
    // The picture is the panel's own background; with auto-fill on, the panel is opaque wherever
    // it is shown.
    back.setBrush(QPalette::Window, ctx.pictures().picture(Store + QStringLiteral("Face")));
    setPalette(back);
    const ControlKit kit(this, ctx.pictures());
    Label1 = kit.label(QStringLiteral("Label1"), {150, 315, 4635, 1020},
                       {Qt::white, Qt::AlignLeft | Qt::AlignTop, 8.5}, EncryptionSentence);
    Label1->setWordWrap(true);
    Text1 = kit.flatBox(QStringLiteral("Text1"), {1740, 1380, 1935, 255}, {.ground = BoxColour});
    // The current password is echoed masked, like the password boxes of the password panel.
    setPasswordEcho(Text1);
    Check1 = new QCheckBox(QStringLiteral("加密日记"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(rectTw(3780, 1350, 1080, 300));
    QPalette white = Check1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Check1->setPalette(white);
    Check1->setCursor(Qt::PointingHandCursor);
    Check1->setToolTip(QStringLiteral("先输入当前登录密码，再点这里打开或关闭日记的加密"));
    // clicked carries the state the user asked for; switchClicked puts the box back to the vault's
    // real state before acting on it.
    connect(Check1, &QCheckBox::clicked, this, &EncryptionPanel::switchClicked);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(rectTw(150, 1740, 4635, 210));
    ProgressBar1->setTextVisible(true);
    // A range of 0..1 at value 0 shows an empty bar until a rewrite reports its real total.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    Label2 = kit.label(QStringLiteral("Label2"), {150, 1995, 4635, 300}, {QColor(255, 236, 170)});
    Label2->setWordWrap(true);
    Text2 = kit.flatBox(QStringLiteral("Text2"), {150, 2370, 3525, 285}, {.ground = QColor(60, 60, 120)});
    Text2->setReadOnly(true);
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSizeF(9.5);
    Text2->setFont(mono);
    // Stays hidden until turnOn has a recovery code to show.
    Text2->hide();
    Picture1 = kit.pictureButton({QStringLiteral("Picture1"),
                                  Store + QStringLiteral("Close"),
                                  {3780, 2790, 975, 255},
                                  QStringLiteral("关闭"),
                                  [this] { closePanel(); }});
    // Enter asks for the opposite of the current state, as a click on the switch would.
    connect(Text1, &QLineEdit::returnPressed, this, [this] { switchClicked(!isOn()); });
    showState();
}

bool EncryptionPanel::isOn() const
{
    const DiaryVault::State state = m_ctx.vault().state();
    // A diary halfway to being sealed counts as on; a diary halfway to being opened (TurningOff)
    // counts as off.
    return state == DiaryVault::State::On || state == DiaryVault::State::TurningOn;
}

void EncryptionPanel::showState()
{
    Check1->setChecked(isOn());
    // Filled only when empty, so the message of an earlier action stays until closePanel clears
    // the label.
    if (Label2->text().isEmpty())
        Label2->setText(isOn() ? QStringLiteral("日记现在是加密的。") : QStringLiteral("日记现在没有加密。"));
}

void EncryptionPanel::switchClicked(bool wanted)
{
    // The switch shows the diary's real state until a change is done.
    Check1->setChecked(isOn());
    if (wanted == isOn())
        return;
    const QString password = Text1->text();
    // Cleared before the check, so the password never stays in the box, whether it matched or not.
    Text1->clear();
    // An empty box is refused without hashing; verifyPassword runs here on the window thread.
    if (password.isEmpty() || !verifyPassword(m_ctx.state().userPassword, password)) {
        Label2->setText(QStringLiteral("请先在框里输入当前的登录密码，再点“加密日记”。"));
        Text1->setFocus();
        return;
    }
    if (wanted)
        turnOn(password);
    else
        turnOff();
}

void EncryptionPanel::turnOn(const QString& password)
{
    QString error;
    // beginTurningOn blocks the window thread, so the wait cursor covers the whole call.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QString> code = m_ctx.vault().beginTurningOn(password, &error);
    QApplication::restoreOverrideCursor();
    // With no code the vault gives its reason in error, and no file is rewritten.
    if (!code) {
        Label2->setText(QStringLiteral("日记没有加密：%1").arg(error));
        return;
    }
    // The code is shown in Text2 and in a message before the rewrite starts, so it has been seen
    // even if the rewrite stops midway.
    Text2->setText(*code);
    Text2->show();
    m_ctx.dialogs().message(
        QStringLiteral(
            "这是日记的恢复码，只显示这一次：\n\n%1\n\n忘了密码时，可以在登录窗口用它设一个新密码。"
            "请把它抄在纸上，放在电脑以外的安全地方。")
            .arg(*code),
        QStringLiteral("加密日记"), MessageIcon::Information);
    rewrite(QStringLiteral("加密"));
}

void EncryptionPanel::turnOff()
{
    QString error;
    // The vault's state changes before any file is touched; if it refuses, nothing is rewritten.
    if (!m_ctx.vault().setState(DiaryVault::State::TurningOff, &error)) {
        Label2->setText(QStringLiteral("日记没有解密：%1").arg(error));
        return;
    }
    Text2->clear();
    Text2->hide();
    rewrite(QStringLiteral("解密"));
}

void EncryptionPanel::rewrite(const QString& what)
{
    Label2->setText(QStringLiteral("正在%1日记，请稍候……").arg(what));
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    // The whole panel is disabled, and processEvents below skips user input, so no second switch
    // can start during the conversion.
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ConversionEnd end =
        completeConversion(m_ctx.vault(), m_ctx.layout(), UserTree, [this](int done, int total) {
            ProgressBar1->setRange(0, total);
            ProgressBar1->setValue(done);
            // The bar moves while the files are written; what the user types waits until the end.
            if (done % 64 == 0 || done == total)
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    // A full bar after the run, whether it finished or not; Label2 tells which.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(1);
    if (end.finished) {
        Label2->setText(
            QStringLiteral("日记已%1（改写了 %2 个文件）。").arg(what).arg(end.rewrite.rewritten));
    } else {
        // The conversion's own error comes first; without one, the names in rewrite.failed are
        // joined with "；".
        const QString why = end.error.isEmpty() ? end.rewrite.failed.join(QStringLiteral("；")) : end.error;
        Label2->setText(QStringLiteral("日记%1还没有做完，下次登录时再试：%2").arg(what, why));
        // The tooltip repeats the whole message, which may be longer than the label can show.
        Label2->setToolTip(Label2->text());
    }
    // The conversion may have left the vault in a different state, so the switch is synced once
    // more.
    Check1->setChecked(isOn());
}

void EncryptionPanel::closePanel()
{
    // The recovery code is shown only while the panel that made it is open.
    Text1->clear();
    // The panel is only hidden, not deleted, so the code must be wiped here.
    Text2->clear();
    Text2->hide();
    Label2->clear();
    hide();
}

} // namespace quillora
