#include "store/DiaryTree.h"
#include "store/Categories.h"
#include "store/DataLayout.h"
#include "store/DiaryIndex.h"
#include "store/NamesFile.h"

namespace quillora {

QString diaryTreeName(const QString& signInMode)
{
    if (signInMode.isEmpty() || signInMode.contains(QLatin1Char('/')) ||
        signInMode.startsWith(QLatin1Char('.')))
        return UserTree;
    return signInMode;
}

QString diaryTreeFolder(const DataLayout& layout, const QString& signInMode)
{
    return layout.dataRoot() + diaryTreeName(signInMode) + QLatin1Char('/');
}

QString diaryIndexFile(const DataLayout& layout, const QString& signInMode)
{
    return DiaryIndex::indexFileBeside(layout.dataRoot(), diaryTreeName(signInMode));
}

QString categoryFolderIn(const QString& treeFolder, int category)
{
    return treeFolder + userFolderCode(category) + QLatin1Char('/');
}

QStringList categoryDisplayNames(const DataLayout& layout)
{
    const NamesFileContent content = readNamesFile(layout.namesFile());
    if (content.ok && namesFileAge(content.lines) == NamesFileAge::Current)
        return namesFromFile(content.text);
    return defaultCategoryNames();
}

} // namespace quillora
