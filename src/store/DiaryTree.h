#pragma once
#include <QString>
#include <QStringList>

namespace quillora {

class DataLayout;

// The diary tree the main window shows and its eighteen category folders, as the diary-wide search
// and the calendar walk them.

// The tree the sign-in marker names; "userb" when it names none (or not a plain folder name).
QString diaryTreeName(const QString& signInMode);
// Absolute, ending with "/".
QString diaryTreeFolder(const DataLayout& layout, const QString& signInMode);
// The file beside the diary that keeps the search index of that tree.
QString diaryIndexFile(const DataLayout& layout, const QString& signInMode);
// The folder of category 0..17 in that tree (the user tree's codes), ending with "/".
QString categoryFolderIn(const QString& treeFolder, int category);
// The names the user gave the categories (the names file), or the default names while it has none.
QStringList categoryDisplayNames(const DataLayout& layout);

} // namespace quillora
