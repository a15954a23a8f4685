#pragma once
#include <QString>
#include <QStringList>
#include <array>

namespace quillora {

inline constexpr int CategoryCount = 18;

// The eighteen diary categories: default names and the folder codes of the two trees.
// The user tree ("userb") has its own fixed order of codes; the anonymous tree ("usera") numbers them.
struct DiaryCategory
{
    const char* defaultName; // UTF-8
    const char* userCode;
};

const std::array<DiaryCategory, CategoryCount>& categoryTable();
QStringList defaultCategoryNames();
QString userFolderCode(int index);      // "c0301a", "c0303a", ... as the user tree assigns them
QString anonymousFolderCode(int index); // "c03" + (index + 1, two digits) + "a"
QString folderCode(int number);         // "c03NNa" for NN = number, 1..18

inline const QString UserTree = QStringLiteral("userb");
inline const QString AnonymousTree = QStringLiteral("usera");

} // namespace quillora
