#pragma once
#include <QString>
#include <QStringList>

namespace quillora {

class DataLayout;

// The diary tree the main window shows and its eighteen category folders, as the diary-wide search
// and the calendar walk them.

// The tree's folder (UserTree or AnonymousTree): absolute, ending with "/".
QString diaryTreeFolder(const DataLayout& layout, const QString& tree);
// The file beside the diary that keeps the search index of that tree.
QString diaryIndexFile(const DataLayout& layout, const QString& tree);
// The folder of category 0..17 in that tree (the user tree's codes), ending with "/".
QString categoryFolderIn(const QString& treeFolder, int category);
// The names the user gave the categories (the names file), or the default names while it has none.
QStringList categoryDisplayNames(const DataLayout& layout);

} // namespace quillora
