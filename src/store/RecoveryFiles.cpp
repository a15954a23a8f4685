#include "store/RecoveryFiles.h"
#include "platform/AtomicFile.h"
#include "platform/FileLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace quillora {

namespace {

const QLatin1String LockSuffix(".lock");
const QLatin1String LegacyPrefix(".~quillora-recovery-");

// "userb-c0301a" for "/user/userb/c0301a/" and for "<program folder>/user/userb/c0301a".
QString folderKey(const QString& diaryFolder)
{
    const QStringList parts = QDir::cleanPath(diaryFolder).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString key = parts.mid(std::max<qsizetype>(0, parts.size() - 2)).join(QLatin1Char('-'));
    // Only letters, digits, '-' and '_' in a file name made from outside text.
    for (QChar& c : key) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('-') && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    }
    return key.isEmpty() ? QStringLiteral("none") : key;
}

} // namespace

RecoveryFiles::RecoveryFiles(QString dataRoot)
    : m_dataRoot(std::move(dataRoot)), m_root(m_dataRoot + QStringLiteral(".~quillora-recovery"))
{
}

RecoveryFiles::~RecoveryFiles()
{
    release();
    if (m_own)
        letGo(*m_own);
    QDir().rmdir(m_root); // only when nothing is left in it
}

bool RecoveryFiles::claim()
{
    if (m_own)
        return true;
    if (!QDir().mkpath(m_root))
        return false;
    // The lock is made before the folder, so a folder is never seen without the lock of its run.
    const QString base = QString::number(QCoreApplication::applicationPid());
    for (int n = 0; n < 1000; ++n) {
        const QString folder = m_root + QLatin1Char('/') + base + QLatin1Char('-') + QString::number(n);
        std::unique_ptr<FileLock> lock = FileLock::createNew(folder + LockSuffix);
        if (!lock)
            continue; // another run's (of this process, or an ended one with the same process id)
        if (!QDir().mkdir(folder)) {
            lock->removeFile();
            continue;
        }
        m_own = std::make_unique<HeldRun>(HeldRun{folder, std::move(lock)});
        return true;
    }
    return false;
}

QString RecoveryFiles::ownFile(const QString& window, const QString& diaryFolder)
{
    if (!claim())
        return {};
    return m_own->folder + QLatin1Char('/') + window + QLatin1Char('@') + folderKey(diaryFolder);
}

QStringList RecoveryFiles::leftBehind(const QStringList& windows)
{
    QFileInfoList found;
    const QDir root(m_root);
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString folder = root.filePath(name);
        if (m_own && folder == m_own->folder)
            continue;
        const auto held = std::find_if(m_held.begin(), m_held.end(),
                                       [&](const HeldRun& run) { return run.folder == folder; });
        if (held == m_held.end()) {
            // A lock that can be taken belongs to an ended run; a run without a lock file is one too.
            const QString lockFile = folder + LockSuffix;
            std::unique_ptr<FileLock> lock =
                QFileInfo::exists(lockFile) ? FileLock::take(lockFile) : FileLock::createNew(lockFile);
            if (!lock)
                continue; // a run that still goes
            m_held.push_back({folder, std::move(lock)});
        }
        const QDir run(folder);
        for (const QString& window : windows)
            found += run.entryInfoList({window + QStringLiteral("@*")}, QDir::Files | QDir::Hidden);
    }
    for (const QString& window : windows) {
        const QFileInfo legacy(m_dataRoot + LegacyPrefix + window);
        if (legacy.isFile())
            found += legacy;
    }
    std::stable_sort(found.begin(), found.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() > b.lastModified();
    });
    QStringList files;
    for (const QFileInfo& file : found)
        files += file.filePath();
    return files;
}

void RecoveryFiles::release()
{
    for (HeldRun& run : m_held)
        letGo(run);
    m_held.clear();
}

void RecoveryFiles::letGo(HeldRun& run)
{
    // Nothing writes into an ended run's folder: a save cut short there is no one's any more.
    removeInterruptedSaveLeftovers(run.folder);
    if (QDir().rmdir(run.folder))
        run.lock->removeFile();
    run.lock.reset();
}

bool RecoveryFiles::sameDiaryFolder(const QString& a, const QString& b)
{
    return folderKey(a) == folderKey(b);
}

} // namespace quillora
