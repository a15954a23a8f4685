#pragma once
#include "store/AtRest.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace quillora {

class FileLock;

// Where the writing windows keep copies of their unsaved text while the user writes (see
// CrashRecovery): one copy per window, diary folder and running copy of the program, so that no
// window, no other category and no second copy of the program ever writes over another's copy. Each
// run keeps its copies in a folder of its own beside a lock file that it holds while it runs; the
// system lets go of the lock when the run ends, however it ends, so the copies that ended runs left
// are told apart from those of runs still going:
//
//     user/.~quillora-recovery/<run>.lock
//     user/.~quillora-recovery/<run>/<window>@<tree>-<category folder>
//
// The folder lies in the data root, outside every category folder, so no list shows it.
class RecoveryFiles
{
public:
    explicit RecoveryFiles(QString dataRoot);
    // An orderly end: the run's lock and empty folder go; copies still there wait for the next start.
    ~RecoveryFiles();
    RecoveryFiles(const RecoveryFiles&) = delete;
    RecoveryFiles& operator=(const RecoveryFiles&) = delete;

    // This run's file for a window's text of a diary folder (relative to the program folder or absolute).
    // The first call claims the run's place; empty when none can be made.
    QString ownFile(const QString& window, const QString& diaryFolder);

    // The copies that ended runs left of these windows, newest first, the single copies that earlier
    // versions kept in the data root (".~quillora-recovery-<window>") included. The ended runs they come
    // from stay held by this object until release(), so that no other copy of the program starting at
    // the same moment offers them too. A copy of a run that still goes is never among them.
    QStringList leftBehind(const QStringList& windows);
    // Lets go of the ended runs that leftBehind() held, removing those that hold no copy any more.
    void release();

    // How the copies are kept on disk: sealed while the signed-in diary is encrypted (the codec of the
    // user's tree), plain otherwise. The codec outlives this object.
    void setCodec(const AtRestCodec* codec) { m_codec = codec; }
    const AtRestCodec& codec() const { return m_codec ? *m_codec : m_plain; }

    // Whether two diary folders are the same category of the same tree, however each is written.
    static bool sameDiaryFolder(const QString& a, const QString& b);

private:
    struct HeldRun
    {
        QString folder;
        std::unique_ptr<FileLock> lock;
    };
    bool claim();
    // Lets go of a run, removing its folder and lock file when it holds no copy any more.
    static void letGo(HeldRun& run);

    QString m_dataRoot;
    QString m_root;
    std::unique_ptr<HeldRun> m_own;
    std::vector<HeldRun> m_held;
    PlainAtRest m_plain;
    const AtRestCodec* m_codec = nullptr;
};

} // namespace quillora
