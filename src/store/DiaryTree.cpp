/*
 * Builds the paths of one diary tree, its search index file and its category folders from the data
 * layout, and chooses the category names to show.
 */
#include "store/DiaryTree.h"
#include "store/Categories.h"
#include "store/DataLayout.h"
#include "store/DiaryIndex.h"
#include "store/NamesFile.h"

namespace quillora {

QString diaryTreeFolder(const DataLayout& layout, const QString& tree)
{
    return layout.dataRoot() + tree + QLatin1Char('/');
}

QString diaryIndexFile(const DataLayout& layout, const QString& tree)
{
    return DiaryIndex::indexFileBeside(layout.dataRoot(), tree);
}

QString categoryFolderIn(const QString& treeFolder, int category)
{
    return treeFolder + userFolderCode(category) + QLatin1Char('/');
}

QStringList categoryDisplayNames(const DataLayout& layout)
{
    const NamesFileContent content = readNamesFile(layout.namesFile());
    // A names file that cannot be read, or is not of the current age, falls back to the default
    // names.
    if (content.ok && namesFileAge(content.lines) == NamesFileAge::Current)
        return namesFromFile(content.text);
    return defaultCategoryNames();
}

} // namespace quillora
