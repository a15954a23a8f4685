/*
 * Converts a tree's stored diary text between plain and sealed form. One function gathers every
 * file holding the tree's text. A second rewrites each file not yet in the codec's form. A third
 * runs that rewrite for a vault caught between on and off, and moves the vault to its end state
 * only when no file failed.
 */
#include "store/DiaryConversion.h"
#include "platform/AtomicFile.h"
#include "platform/NativeFiles.h"
#include "store/AtRest.h"
#include "store/Categories.h"
#include "store/DataLayout.h"
#include "store/DiaryFiles.h"
#include "store/DiaryIndex.h"
#include "store/DiaryTree.h"
#include "store/DiaryVault.h"
#include "store/Sealing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillora {

QStringList filesHoldingDiaryText(const DataLayout& layout, const QString& tree)
{
    QStringList files;
    const QString treeFolder = layout.dataRoot() + tree + QLatin1Char('/');
    for (int category = 0; category < CategoryCount; ++category) {
        const QString folder = categoryFolderIn(treeFolder, category);
        for (const QString& name : listDiaryFiles(folder))
            files << folder + name;
    }
    // the search index: its list and its segments
    files << DiaryIndex::filesOf(diaryIndexFile(layout, tree));
    // The recovery copies: user/.~quillora-recovery/<run>/<window>@<tree>-<category folder>.
    const QDir recovery(layout.dataRoot() + QStringLiteral(".~quillora-recovery"));
    // Recovery copies of both trees share the run folders; the "@<tree>-" part of a name, such as
    // "@userb-", picks out this tree's copies.
    const QString ofTree = QLatin1Char('@') + tree + QLatin1Char('-');
    for (const QString& run : recovery.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QDir folder(recovery.filePath(run));
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
            // Temporary copies left by an interrupted save are skipped.
            if (name.contains(ofTree) && !isInterruptedSaveLeftover(name))
                files << folder.filePath(name);
        }
    }
    return files;
}

AtRestRewrite rewriteAtRest(const QStringList& files, const AtRestCodec& codec,
                            const std::function<void(int, int)>& progress)
{
    AtRestRewrite result;
    const bool sealing = codec.seals();
    const int total = int(files.size());
    int done = 0;
    for (const QString& path : files) {
        const QString name = displayFileName(QFileInfo(path).fileName());
        QFile file;
        QString why;
        if (openForReading(file, path, &why)) {
            const QByteArray stored = file.readAll();
            file.close();
            // A file already in the codec's form is left untouched and is not counted as
            // rewritten.
            if (looksSealed(stored) != sealing) {
                QByteArray plain;
                // open accepts stored bytes sealed or not, so the same path serves both sealing
                // and opening.
                if (!codec.open(stored, &plain, &why))
                    result.failed << QStringLiteral("%1：%2").arg(name, why);
                else if (!writeFileAtomically(path, codec.seal(plain), &why))
                    result.failed << QStringLiteral("%1：%2").arg(name, why);
                else
                    ++result.rewritten;
            }
        } else if (isFile(path)) {
            // Reading failed while the file still exists: it stays as it was and is reported.
            result.failed << QStringLiteral("%1：%2").arg(name, why);
        } // else: gone meanwhile (deleted by the user), nothing to keep
        // Progress counts every file, skipped and failed ones included, so done reaches total.
        if (progress)
            progress(++done, total);
    }
    return result;
}

ConversionEnd completeConversion(DiaryVault& vault, const DataLayout& layout, const QString& tree,
                                 const std::function<void(int, int)>& progress)
{
    ConversionEnd end;
    const DiaryVault::State state = vault.state();
    // Only a vault that is turning on or off has work to do; a vault that is on or off counts as
    // finished.
    if (state != DiaryVault::State::TurningOn && state != DiaryVault::State::TurningOff) {
        end.finished = true;
        return end;
    }
    end.rewrite = rewriteAtRest(filesHoldingDiaryText(layout, tree), vault, progress);
    // Any failed file leaves the state unchanged, so a later call tries again, and files already
    // converted are then skipped by the form check.
    if (!end.rewrite.failed.isEmpty())
        return end;
    end.finished = state == DiaryVault::State::TurningOn ? vault.setState(DiaryVault::State::On, &end.error)
                                                         : vault.finishTurningOff(&end.error);
    return end;
}

} // namespace quillora
