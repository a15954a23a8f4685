#include "app/PasswordPanel.h"
#include "app/EncryptionPanel.h"
#include "app/PasswordHash.h"
#include "context/AppContext.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QLineEdit>

namespace quillora {

namespace {
const QColor BoxColour(128, 128, 255);
const QString Store = QStringLiteral("ksszPIC/");
constexpr int RowTop[5] = {0, 300, 570, 840, 1110}; // twips, boxes 1..4
} // namespace

PasswordPanel::PasswordPanel(AppContext& ctx, QWidget* parent)
    : QWidget(parent), m_ctx(ctx), m_settings(ctx.settings())
{
    setObjectName(QString::fromLatin1(DesignerName));
    setFixedSize(sizeTw(4935, 1470));
    // The face is the panel's own background, so the panel is opaque wherever it is shown.
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setBrush(QPalette::Window, ctx.pictures().picture(Store + QStringLiteral("Face")));
    setPalette(back);
    const ControlKit kit(this, ctx.pictures());
    const BoxLook look{.ground = BoxColour, .alignment = Qt::AlignCenter};
    const std::function<void()> confirm[5] = {
        {},
        [this] { confirmName(); },
        [this] { confirmNewName(); },
        [this] { confirmPassword(true); },
        [this] { confirmNewPassword(); },
    };
    for (int n = 1; n <= 4; ++n) {
        QLineEdit* box = kit.flatBox(QStringLiteral("Text%1").arg(n), {1740, RowTop[n], 1935, 255}, look);
        if (n >= 3) {
            // Passwords are never shown as typed.
            setPasswordEcho(box);
        }
        QPalette prompt = box->palette();
        prompt.setColor(QPalette::PlaceholderText, QColor(228, 228, 255));
        box->setPalette(prompt);
        Text[n] = box;
        Picture[n] = kit.pictureButton({QStringLiteral("Picture%1").arg(n),
                                        Store + QStringLiteral("Confirm"),
                                        {3780, RowTop[n], 975, 255},
                                        QStringLiteral("确认输入"),
                                        confirm[n]});
    }
    // The encryption of the diary has a small panel of its own, opened from here.
    Picture5 = kit.pictureButton({QStringLiteral("Picture5"),
                                  Store + QStringLiteral("Encrypt"),
                                  {90, 45, 930, 210},
                                  QStringLiteral("加密日记：打开或关闭日记的加密"),
                                  [this] { openEncryption(); }});
    // Enter in a box confirms it as its button does, except that a wrong current password keeps its text.
    connect(Text[1], &QLineEdit::returnPressed, this, &PasswordPanel::confirmName);
    connect(Text[2], &QLineEdit::returnPressed, this, &PasswordPanel::confirmNewName);
    connect(Text[3], &QLineEdit::returnPressed, this, [this] { confirmPassword(false); });
    connect(Text[4], &QLineEdit::returnPressed, this, &PasswordPanel::confirmNewPassword);
}

bool PasswordPanel::isLocked(const QLineEdit* box)
{
    return box->isReadOnly();
}

void PasswordPanel::lock(QLineEdit* box)
{
    box->setReadOnly(true);
}

void PasswordPanel::confirmName()
{
    if (Text[1]->text() == m_ctx.state().userName) {
        Text[2]->setFocus();
        lock(Text[1]);
    } else {
        Text[1]->clear();
        Text[1]->setFocus();
    }
}

void PasswordPanel::confirmNewName()
{
    if (Text[2]->text().size() > 1 && isLocked(Text[1]))
        lock(Text[2]);
}

void PasswordPanel::confirmPassword(bool byButton)
{
    if (verifyPassword(m_ctx.state().userPassword, Text[3]->text())) {
        Text[4]->setFocus();
        lock(Text[3]);
        return;
    }
    if (byButton)
        Text[3]->clear();
    Text[3]->setFocus();
}

void PasswordPanel::askAgain(bool ask)
{
    QLineEdit* box = Text[4];
    // A centred box hides its prompt while it has the focus: the prompt is shown from the left.
    box->setAlignment(ask ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    box->setPlaceholderText(ask ? QStringLiteral("请再输入一次新密码") : QString());
}

void PasswordPanel::confirmNewPassword()
{
    // A new password of two characters or more, after the current one was confirmed, is asked for a
    // second time in the same box; when the two agree, boxes 3 and 4 lock.
    if (!m_firstNewPassword.isEmpty()) {
        const bool same = Text[4]->text() == m_firstNewPassword;
        m_firstNewPassword.clear();
        askAgain(false);
        if (!same) {
            Text[4]->clear();
            Text[4]->setFocus();
            m_ctx.dialogs().message(NewPasswordsDifferMessage);
            return;
        }
        lock(Text[3]);
        lock(Text[4]);
    } else if (Text[4]->text().size() > 1 && isLocked(Text[3]) && !isLocked(Text[4])) {
        m_firstNewPassword = Text[4]->text();
        Text[4]->clear();
        askAgain(true);
        Text[4]->setFocus();
        return;
    }
    // The change is stored only when every box from the new name on is locked: that is a whole change.
    if (!isLocked(Text[2]) || !isLocked(Text[3]) || !isLocked(Text[4])) {
        m_ctx.dialogs().message(QStringLiteral("输入错误，当所有输入框不可修改时才是正确的更改！"));
        return;
    }
    const auto storeHash = [this] {
        return m_settings.storeChangedCredentials(m_ctx.state(), Text[2]->text(), Text[4]->text());
    };
    DiaryVault& vault = m_ctx.vault();
    if (vault.state() != DiaryVault::State::Off) {
        // An encrypted diary's key is wrapped again for the new password, in step with the stored hash.
        QString error;
        if (!vault.isUnlocked() || !vault.changePassword(Text[4]->text(), storeHash, &error)) {
            m_ctx.dialogs().message(QStringLiteral("密码没有更改：%1")
                                        .arg(vault.isUnlocked() ? error : QStringLiteral("日记还没有解锁")));
            return;
        }
    } else if (!storeHash()) {
        m_ctx.dialogs().message(PasswordNotChangedMessage);
        return;
    }
    m_ctx.dialogs().message(QStringLiteral("用户密码已更改，请重新启动软件！"));
    hide();
}

void PasswordPanel::openEncryption()
{
    QWidget* host = parentWidget() ? parentWidget() : this;
    if (!m_encryption)
        m_encryption = new EncryptionPanel(m_ctx, host);
    // Its lower edge on this panel's, so that it opens over the panel within the window.
    const QPoint at = host == this ? QPoint(0, 0) : pos();
    m_encryption->move(at.x(), at.y() + height() - m_encryption->height());
    m_encryption->show();
    m_encryption->raise();
}

QWidget* makePasswordPanel(AppContext& ctx, QWidget* parent)
{
    return new PasswordPanel(ctx, parent);
}

} // namespace quillora
