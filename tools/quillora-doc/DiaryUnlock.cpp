/*
 * Lets the tool read entries of an encrypted diary without asking for a secret until a sealed
 * entry is actually met. keyFileNear walks up from the given path to find the diary's key file.
 * unlock builds one DiaryVault and asks the secret source once, caching both the vault and any
 * failure in mutable members so later calls repeat the outcome. open passes unsealed bytes through
 * unchanged and decrypts sealed ones with that vault. Two helpers supply the secret: from the
 * terminal with echo off, or from the first line of a file.
 */
#include "DiaryUnlock.h"

#include "platform/NativeFiles.h"
#include "store/Categories.h"
#include "store/Sealing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace quillora {

// Only stores its arguments; no file is looked at and no secret is asked for until a sealed entry
// needs one.
DiaryUnlock::DiaryUnlock(const QString& near, Secret kind, SecretSource source)
    : m_near(near), m_kind(kind), m_source(std::move(source))
{
}

// Starts from the path itself when it is a folder, otherwise from the folder that contains it.
QString DiaryUnlock::keyFileNear(const QString& path)
{
    const QString name = UserTree + QStringLiteral(".key");
    QFileInfo info(path);
    QDir dir = info.isDir() ? QDir(info.absoluteFilePath()) : info.absoluteDir();
    // The program folder, user/, a tree, a category folder, an entry: at most four steps up.
    for (int up = 0; up < 4; ++up) {
        for (const QString& candidate : {dir.filePath(QStringLiteral("user/") + name), dir.filePath(name)}) {
            if (QFileInfo(candidate).isFile())
                return candidate;
        }
        // cdUp fails at the top of the file system, which ends the search early with nothing
        // found.
        if (!dir.cdUp())
            break;
    }
    return {};
}

bool DiaryUnlock::unlock() const
{
    // After the first attempt every call returns the cached vault's state, so the key file is
    // searched for and the secret asked for at most once.
    if (m_vault)
        return m_vault->isUnlocked();
    const QString keyFile = keyFileNear(m_near);
    // The vault is created even when no key file was found. Later calls therefore take the cached
    // branch above, while the failure message set here stays.
    m_vault = std::make_unique<DiaryVault>(keyFile);
    if (keyFile.isEmpty()) {
        m_failure = QStringLiteral("日记是加密的，但找不到它的钥匙文件（user/%1.key）").arg(UserTree);
        return false;
    }
    QString error;
    // The only place the secret source is called; an empty answer carries its own reason in error.
    const QString secret = m_source(&error);
    if (secret.isEmpty()) {
        m_failure = error;
        return false;
    }
    // The same secret string is handed either to the password check or to the recovery-code check,
    // depending on the kind given at construction.
    const bool opened = m_kind == Secret::Password ? m_vault->unlock(secret, &error)
                                                   : m_vault->unlockWithRecoveryCode(secret, &error);
    if (!opened)
        m_failure = error;
    return opened;
}

bool DiaryUnlock::unlockIfSealed(const QStringList& files) const
{
    // Reads only the first SealHeaderSize bytes of each file. Files that cannot be opened are
    // skipped, the first sealed file decides the result, and a list with no sealed file succeeds
    // without asking for anything.
    for (const QString& path : files) {
        QFile file;
        if (openForReading(file, path) && looksSealed(file.read(SealHeaderSize)))
            return unlock();
    }
    return true;
}

bool DiaryUnlock::open(const QByteArray& stored, QByteArray* plain, QString* error) const
{
    // Unsealed data is copied out unchanged, so plain entries need neither a key file nor a
    // secret.
    if (!looksSealed(stored)) {
        *plain = stored;
        return true;
    }
    // Once unlocking has failed, each sealed entry fails with the same stored reason.
    if (!unlock()) {
        if (error)
            *error = m_failure;
        return false;
    }
    return m_vault->open(stored, plain, error);
}

QString readSecretFromTerminal(const QString& prompt, QString* error)
{
    // Opens the controlling terminal directly, so the prompt and the typed secret bypass standard
    // input and output even when those are redirected.
    const int tty = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
    termios saved{};
    if (tty < 0 || ::tcgetattr(tty, &saved) != 0) {
        if (tty >= 0)
            ::close(tty);
        *error = QStringLiteral(
            "日记是加密的，需要密码：没有终端可以输入，请用 --password-file 或 --recovery-code-file");
        return {};
    }
    const QByteArray text = prompt.toUtf8();
    (void)!::write(tty, text.constData(), size_t(text.size()));
    termios quiet = saved;
    // Echo is turned off but ECHONL kept, so the newline the user types still moves the terminal
    // to the next line. TCSAFLUSH drops any input typed before the prompt.
    quiet.c_lflag &= ~tcflag_t(ECHO);
    quiet.c_lflag |= ECHONL;
    ::tcsetattr(tty, TCSAFLUSH, &quiet);
    QByteArray line;
    char c = 0;
    // Reads one byte at a time until a newline, end of file or a read error; a carriage return, if
    // any, stays in the secret.
    while (::read(tty, &c, 1) == 1 && c != '\n')
        line.append(c);
    ::tcsetattr(tty, TCSAFLUSH, &saved);
    ::close(tty);
    const QString secret = QString::fromUtf8(line);
    // The raw byte buffer is zeroed once converted; only the returned string still holds the
    // secret.
    line.fill('\0');
    // An empty line is reported as no password typed, and the empty secret is still returned.
    if (secret.isEmpty())
        *error = QStringLiteral("没有输入密码");
    return secret;
}

QString readSecretFromFile(const QString& path, QString* error)
{
    QFile file;
    QString why;
    if (!openForReading(file, path, &why)) {
        *error = QStringLiteral("%1：%2").arg(path, why);
        return {};
    }
    // Only the first line is read, capped by the 4096 limit, so the rest of the file is ignored.
    QByteArray line = file.readLine(4096);
    // Strips any mix of trailing CR and LF, so a line ending in CRLF gives the bare secret, for
    // example "abc\r\n" becomes "abc".
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    const QString secret = QString::fromUtf8(line);
    line.fill('\0');
    // A file that opens but whose first line is empty is reported as empty.
    if (secret.isEmpty())
        *error = QStringLiteral("%1：文件是空的").arg(path);
    return secret;
}

} // namespace quillora
