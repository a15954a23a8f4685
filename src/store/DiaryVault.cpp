/*
 * Keeps one tree's key file and the diary key it unwraps, and uses that key to seal and open entry
 * bytes. Every change to the file goes the same way: read() parses it, the parsed KeyFile is
 * edited, and write() writes it back whole with an atomic rewrite. unlock() and
 * unlockWithRecoveryCode() fill m_key, m_diaryId and m_state, and lock() clears all three.
 * setState(), changePassword() and sealing need the key to be open. Turning on is
 * beginTurningOn(), then setState(); turning off is setState(TurningOff), then finishTurningOff().
 */
#include "store/DiaryVault.h"
#include "platform/AtomicFile.h"
#include "platform/NativeFiles.h"
#include "store/DataLayout.h"

#include <QFile>

#include <sodium.h>

namespace quillora {

namespace {

// A key file is a few hundred bytes; anything much larger is not one.
constexpr qint64 LargestKeyFile = 4096;

// Stores the reason only when the caller passed somewhere to put it, then returns false, so each
// failure path is a single return fail(...).
bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// Damaged breaks out of the switch, so the damaged-file text is also what any value outside these
// cases gets.
QString keyFileProblemText(KeyFileProblem problem)
{
    switch (problem) {
    case KeyFileProblem::None:
        return {};
    case KeyFileProblem::NotKeyFile:
        return QStringLiteral("日记的钥匙文件不是本软件的钥匙文件");
    case KeyFileProblem::Version:
        return QStringLiteral("日记的钥匙文件是更新版本的软件写的，这个版本读不了");
    case KeyFileProblem::Damaged:
        break;
    }
    return QStringLiteral("日记的钥匙文件已损坏（校验不符）；请从备份中取回 user 文件夹里的钥匙文件");
}

// Values outside the three cases also come back as On.
DiaryVault::State stateOf(DiaryCryptState state)
{
    switch (state) {
    case DiaryCryptState::TurningOn:
        return DiaryVault::State::TurningOn;
    case DiaryCryptState::TurningOff:
        return DiaryVault::State::TurningOff;
    case DiaryCryptState::On:
        break;
    }
    return DiaryVault::State::On;
}

// Removes each slot of the given kind whose salt differs from keep's; with keep null, every slot
// of that kind goes. Matching is by salt, so keep may be a copy of the slot.
void dropSlots(KeyFile& file, KeySlot::Kind kind, const KeySlot* keep)
{
    std::erase_if(file.keySlots, [&](const KeySlot& slot) {
        return slot.kind == kind && (!keep || slot.salt != keep->salt);
    });
}

} // namespace

DiaryVault::DiaryVault(QString keyFile) : m_keyFile(std::move(keyFile)) {}

QString DiaryVault::keyFileOf(const DataLayout& layout, const QString& tree)
{
    // The key file sits beside the tree's folder: the same root and tree name, plus .key.
    return layout.dataRoot() + tree + QStringLiteral(".key");
}

bool DiaryVault::read(KeyFile* file, QString* error) const
{
    QFile f;
    QString why;
    if (!openForReading(f, m_keyFile, &why))
        return fail(error, QStringLiteral("日记的钥匙文件读不出来：%1").arg(why));
    // The size is checked before readAll, so an oversized file is never loaded; it is reported as
    // not a key file.
    if (f.size() > LargestKeyFile)
        return fail(error, keyFileProblemText(KeyFileProblem::NotKeyFile));
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return fail(error, QStringLiteral("日记的钥匙文件读不出来：%1").arg(f.errorString()));
    const KeyFileProblem problem = parseKeyFile(bytes, file);
    if (problem != KeyFileProblem::None)
        return fail(error, keyFileProblemText(problem));
    return true;
}

bool DiaryVault::write(const KeyFile& file, QString* error) const
{
    QString why;
    if (!writeFileAtomically(m_keyFile, keyFileBytes(file), &why))
        return fail(error, QStringLiteral("日记的钥匙文件写不进去：%1").arg(why));
    return true;
}

DiaryVault::State DiaryVault::state() const
{
    if (!isFile(m_keyFile) && !QFile::exists(m_keyFile))
        return State::Off;
    KeyFile file;
    // A path that exists but does not parse counts as Unreadable, not Off.
    if (!read(&file, nullptr))
        return State::Unreadable;
    return stateOf(file.state);
}

QString DiaryVault::problem() const
{
    if (state() != State::Unreadable)
        return {};
    KeyFile file;
    QString why;
    // state() reads without an error pointer, so reading again here is how the reason is obtained.
    read(&file, &why);
    return why;
}

bool DiaryVault::unlock(const QString& password, QString* error)
{
    // Locking first means a failed attempt leaves no earlier key open.
    lock();
    KeyFile file;
    if (!read(&file, error))
        return false;
    const QByteArray secret = passwordSecret(password);
    const KeySlot* opened = nullptr;
    // Password slots are tried in order, and the first one that unwraps with this secret is
    // remembered for the pruning below.
    for (const KeySlot& slot : file.keySlots) {
        if (slot.kind != KeySlot::Password)
            continue;
        m_key = unwrapKey(slot, file.diaryId, secret);
        if (m_key) {
            opened = &slot;
            break;
        }
    }
    if (!m_key)
        return fail(error, QStringLiteral(
                               "这个密码打不开日记的钥匙文件（日记已加密，钥匙文件与设置中的密码不一致）"));
    m_diaryId = file.diaryId;
    m_state = stateOf(file.state);
    // A password change was cut short: the slot of the password the settings know stays, the other goes.
    const auto passwords = std::count_if(file.keySlots.begin(), file.keySlots.end(),
                                         [](const KeySlot& s) { return s.kind == KeySlot::Password; });
    if (passwords > 1) {
        // The opened slot is copied before dropSlots, because erasing from keySlots would leave
        // the pointer into it dangling.
        const KeySlot keep = *opened;
        dropSlots(file, KeySlot::Password, &keep);
        write(file, nullptr); // tried again at the next sign-in when it fails
    }
    return true;
}

void DiaryVault::lock()
{
    m_key.reset();
    m_diaryId.clear();
    m_state = State::Off;
}

std::optional<QString> DiaryVault::beginTurningOn(const QString& password, QString* error)
{
    // Libsodium must be initialised before randombytes_buf and the random key are used below.
    if (sodium_init() < 0) {
        fail(error, QStringLiteral("加密库无法启动"));
        return std::nullopt;
    }
    std::unique_ptr<SecretKey> key = SecretKey::random();
    const QString code = makeRecoveryCode();
    if (!key || code.isEmpty()) {
        fail(error, QStringLiteral("无法为日记生成密钥（内存不足）"));
        return std::nullopt;
    }
    KeyFile file;
    file.state = DiaryCryptState::TurningOn;
    file.diaryId.resize(DiaryIdSize);
    // A fresh diary id. Both slots are wrapped against it, and setState refuses a key file whose
    // id differs from the one unlocked.
    randombytes_buf(file.diaryId.data(), DiaryIdSize);
    const std::optional<KeySlot> byPassword =
        wrapKey(*key, file.diaryId, KeySlot::Password, passwordSecret(password));
    const std::optional<KeySlot> byCode =
        wrapKey(*key, file.diaryId, KeySlot::RecoveryCode, recoveryCodeSecret(code));
    if (!byPassword || !byCode) {
        fail(error, QStringLiteral("无法为日记生成密钥（内存不足）"));
        return std::nullopt;
    }
    // Exactly two slots: one opened by the password and one by the recovery code.
    file.keySlots = {*byPassword, *byCode};
    // The file is written before the vault takes the key, so after a failed write the vault's
    // fields stay as they were.
    if (!write(file, error))
        return std::nullopt;
    m_key = std::move(key);
    m_diaryId = file.diaryId;
    m_state = State::TurningOn;
    return code;
}

bool DiaryVault::setState(State state, QString* error)
{
    if (!m_key)
        return fail(error, QStringLiteral("日记还没有解锁"));
    KeyFile file;
    if (!read(&file, error))
        return false;
    // A key file swapped in since unlocking carries another id, and its state is not rewritten
    // with this key.
    if (file.diaryId != m_diaryId)
        return fail(error, QStringLiteral("日记的钥匙文件已被另一个替换"));
    // Any state other than TurningOn or TurningOff is written as On.
    file.state = state == State::TurningOn    ? DiaryCryptState::TurningOn
                 : state == State::TurningOff ? DiaryCryptState::TurningOff
                                              : DiaryCryptState::On;
    if (!write(file, error))
        return false;
    m_state = state;
    return true;
}

bool DiaryVault::finishTurningOff(QString* error)
{
    QString why;
    // A failed removal counts only if the file is still there, so a key file that is already gone
    // is treated as removed.
    if (!removeFile(m_keyFile, &why) && isFile(m_keyFile))
        return fail(error, QStringLiteral("日记的钥匙文件删不掉：%1").arg(why));
    lock();
    return true;
}

// The file is taken by value, so before can hold the unchanged copy for the rollback below.
bool DiaryVault::replacePasswordSlot(KeyFile file, const QString& newPassword,
                                     const std::function<bool()>& storeHash, QString* error)
{
    const std::optional<KeySlot> slot =
        wrapKey(*m_key, file.diaryId, KeySlot::Password, passwordSecret(newPassword));
    if (!slot)
        return fail(error, QStringLiteral("无法为新密码包装日记的密钥（内存不足）"));
    const KeyFile before = file;
    file.keySlots.push_back(*slot);
    // With more than eight slots after adding the new one, every password slot except the new one
    // is dropped before the first write.
    if (file.keySlots.size() > 8)
        dropSlots(file, KeySlot::Password, &*slot);
    // First write: the file now opens with both the old and the new password, so stopping here
    // still lets the password in the settings open it.
    if (!write(file, error))
        return false;
    // The settings change only after the new slot is on disk.
    if (!storeHash()) {
        write(before, nullptr); // the old password stays the only one; an extra slot would go at sign-in
        return fail(error, QStringLiteral("新密码没能存进设置"));
    }
    // Only the new password's slot is kept, matched by its salt; recovery-code slots are
    // untouched.
    dropSlots(file, KeySlot::Password, &*slot);
    write(file, nullptr); // when it fails, the next sign-in drops the old slot
    return true;
}

bool DiaryVault::changePassword(const QString& newPassword, const std::function<bool()>& storeHash,
                                QString* error)
{
    if (!m_key)
        return fail(error, QStringLiteral("日记还没有解锁"));
    KeyFile file;
    if (!read(&file, error))
        return false;
    return replacePasswordSlot(std::move(file), newPassword, storeHash, error);
}

bool DiaryVault::unlockWithRecoveryCode(const QString& recoveryCode, QString* error)
{
    lock();
    const QByteArray secret = recoveryCodeSecret(recoveryCode);
    // recoveryCodeSecret gives an empty result for a code it cannot parse, so a malformed code is
    // refused before the file is read.
    if (secret.isEmpty())
        return fail(error, QStringLiteral("恢复码的格式不对：应是 24 个字母和数字（可以带横线）"));
    KeyFile file;
    if (!read(&file, error))
        return false;
    for (const KeySlot& slot : file.keySlots) {
        // Only recovery-code slots are tried, and the assignment inside the condition stops at the
        // first slot that unwraps. Unlike unlock(), nothing is pruned or written.
        if (slot.kind == KeySlot::RecoveryCode && (m_key = unwrapKey(slot, file.diaryId, secret)))
            break;
    }
    if (!m_key)
        return fail(error, QStringLiteral("恢复码不对，打不开日记的钥匙文件"));
    m_diaryId = file.diaryId;
    m_state = stateOf(file.state);
    return true;
}

bool DiaryVault::resetPassword(const QString& recoveryCode, const QString& newPassword,
                               const std::function<bool()>& storeHash, QString* error)
{
    if (!unlockWithRecoveryCode(recoveryCode, error))
        return false;
    KeyFile file;
    // The file is read again because unlockWithRecoveryCode keeps no copy of it;
    // replacePasswordSlot wraps the key that unlock just opened.
    if (!read(&file, error))
        return false;
    return replacePasswordSlot(std::move(file), newPassword, storeHash, error);
}

bool DiaryVault::seals() const
{
    // Writes are sealed only while unlocked and the state is TurningOn or On; during TurningOff
    // new writes stay plain.
    return m_key && (m_state == State::TurningOn || m_state == State::On);
}

QByteArray DiaryVault::seal(const QByteArray& plain) const
{
    return seals() ? sealWith(*m_key, m_diaryId, plain) : plain;
}

bool DiaryVault::open(const QByteArray& stored, QByteArray* plain, QString* error) const
{
    // Bytes that do not look sealed pass through even while locked, which is how plain entries
    // read in every state.
    if (!looksSealed(stored)) {
        *plain = stored;
        return true;
    }
    if (!m_key)
        return fail(error, QStringLiteral("这是加密的日记，需要先用密码登录解锁"));
    // A wrong key or damaged bytes come back as a SealProblem, which is turned into the user's
    // message.
    const SealProblem problem = openWith(*m_key, m_diaryId, stored, plain);
    if (problem != SealProblem::None)
        return fail(error, sealProblemText(problem));
    return true;
}

} // namespace quillora
