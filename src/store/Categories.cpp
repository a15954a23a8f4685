/*
 * Holds the single table of the eighteen categories, built on first use, and derives the default
 * names and both kinds of folder codes from it. The user tree takes the code stored at an index.
 * The anonymous tree computes its code from the index, so the two differ wherever the table is not
 * in number order.
 */
#include "store/Categories.h"

namespace quillora {

const std::array<DiaryCategory, CategoryCount>& categoryTable()
{
    static const std::array<DiaryCategory, CategoryCount> table{{
        {"正常日记", "c0301a"},
        {"家庭相关", "c0303a"},
        {"工作相关", "c0304a"},
        {"感情心理", "c0302a"},
        {"生活相关", "c0305a"},
        {"技术相关", "c0306a"},
        {"政治经济", "c0309a"},
        {"健康相关", "c0307a"},
        {"宗教哲学", "c0310a"},
        {"经营相关", "c0308a"},
        {"法律法规", "c0311a"},
        {"报刊杂志", "c0312a"},
        {"日程安排", "c0313a"},
        {"通讯寻呼", "c0314a"},
        {"歌词收集", "c0315a"},
        {"案例精选", "c0318a"},
        {"小说收集", "c0317a"},
        {"笑话集锦", "c0316a"},
    }};
    return table;
}

QStringList defaultCategoryNames()
{
    QStringList names;
    for (const DiaryCategory& c : categoryTable())
        names << QString::fromUtf8(c.defaultName);
    return names;
}

QString userFolderCode(int index)
{
    // An index outside 0..17 gives a null string.
    if (index < 0 || index >= CategoryCount)
        return {};
    return QString::fromLatin1(categoryTable()[size_t(index)].userCode);
}

QString folderCode(int number)
{
    return QStringLiteral("c03%1a").arg(number, 2, 10, QLatin1Char('0'));
}

QString anonymousFolderCode(int index)
{
    if (index < 0 || index >= CategoryCount)
        return {};
    // Index 1 gives folderCode(2), "c0302a", while userFolderCode(1) gives "c0303a".
    return folderCode(index + 1);
}

} // namespace quillora
