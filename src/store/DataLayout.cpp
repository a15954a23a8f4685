#include "store/DataLayout.h"
#include "platform/AtomicFile.h"
#include "platform/PrivateFiles.h"
#include "store/Categories.h"
#include "store/NamesFile.h"
#include "store/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace quillora {

DataLayout::DataLayout(QString programFolder) : m_programFolder(std::move(programFolder))
{
    while (m_programFolder.size() > 1 && m_programFolder.endsWith(QLatin1Char('/')))
        m_programFolder.chop(1);
}

QString DataLayout::dataRoot() const
{
    return m_programFolder + QStringLiteral("/user/");
}

QString DataLayout::relativeDiaryFolder(const QString& tree, const QString& code)
{
    return QStringLiteral("/user/%1/%2/").arg(tree, code);
}

QStringList DataLayout::ensure() const
{
    QStringList failed;
    // Made the user's alone: a new folder is 0700, whatever the umask.
    const auto makeDir = [&](const QString& path) {
        if (!QFileInfo(path).isDir() && !makePrivateFolder(path))
            failed << path;
    };
    makeDir(dataRoot());
    // A save killed before its rename leaves a temporary copy beside the file; nothing is saving now.
    removeInterruptedSaveLeftovers(dataRoot());
    for (const QString& tree : {UserTree, AnonymousTree}) {
        for (int number = 1; number <= CategoryCount; ++number) {
            const QString folder = dataRoot() + tree + QLatin1Char('/') + folderCode(number);
            makeDir(folder);
            removeInterruptedSaveLeftovers(folder);
        }
    }
    const auto makeFile = [&](const QString& path, const QString& text) {
        if (QFileInfo::exists(path))
            return;
        if (!writeTextFile(path, text).ok)
            failed << path;
    };
    makeFile(startScreenFile(), QStringLiteral("1"));
    makeFile(namesFile(), namesFileText(CategoryNames::defaults(), SchemeStyle::Plain));
    makeFile(vocabularyFile(), QString());
    return failed;
}

int DataLayout::makePrivate() const
{
    // Once: a diary whose data root is the user's alone was made so by this program, which keeps it so.
    if (isPrivateFolder(dataRoot()))
        return 0;
    return makeTreePrivate(dataRoot());
}

} // namespace quillora
