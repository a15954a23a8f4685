/*
 * Gathers the diary entries below a folder, orders them and writes them all into one exported
 * document. categoryFolders decides which category folders the given folder stands for.
 * diaryEntriesInDateOrder lists their files and sorts them by part, moment and title. exportDiary
 * then builds a single QTextDocument: a heading per entry (and per part), with each entry read by
 * readEntry into its own document and pasted in as a fragment. Entries that fail or come back
 * repaired become warnings, and only a missing folder, an unknown format or a failed write stop
 * the export.
 */
#include "store/DiaryExport.h"
#include "store/DocConverter.h"

#include "platform/NativeFiles.h"
#include "platform/richtext/DocumentExport.h"
#include "platform/richtext/RtfReader.h"
#include "store/Categories.h"
#include "store/DiaryDays.h"
#include "store/DiaryFiles.h"
#include "store/NamesFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

namespace quillora {

namespace {

// Checked before readAll, so an oversized file is refused without being loaded into memory.
constexpr qint64 MaxEntrySize = 64LL * 1024 * 1024;

struct CategoryFolder
{
    QString path;
    QString name; // empty for a folder exported on its own
    QString part; // see ExportEntry
};

// The user's category names: from uib.txt when it holds them, else the defaults.
QStringList userCategoryNames(const QString& dataRoot)
{
    const NamesFileContent file = readNamesFile(dataRoot + QStringLiteral("/uib.txt"));
    if (file.ok && namesFileAge(file.lines) == NamesFileAge::Current)
        return namesFromFile(file.text);
    return defaultCategoryNames();
}

// The category names index follows the category number, but folders missing on disk are skipped.
// The returned list can therefore be shorter than CategoryCount. Anonymous names are always the
// defaults, prefixed with AnonymousPart and " · ".
QList<CategoryFolder> treeCategories(const QString& treeFolder, const QString& tree, const QString& dataRoot,
                                     const QString& part = {})
{
    QList<CategoryFolder> folders;
    const bool anonymous = tree == AnonymousTree;
    const QStringList names = anonymous ? defaultCategoryNames() : userCategoryNames(dataRoot);
    for (int i = 0; i < CategoryCount; ++i) {
        const QString code = anonymous ? anonymousFolderCode(i) : userFolderCode(i);
        const QString path = treeFolder + QLatin1Char('/') + code;
        if (!QFileInfo(path).isDir())
            continue;
        // value() gives an empty name when the names list is shorter than CategoryCount.
        const QString name = names.value(i);
        folders.append({path, anonymous ? AnonymousPart + QStringLiteral(" · ") + name : name, part});
    }
    return folders;
}

// Which category folders a folder stands for.
QList<CategoryFolder> categoryFolders(const QString& folder, bool withAnonymous)
{
    QDir dir(folder);
    QString dataRoot;
    // A "user" subfolder wins first (the program folder); only otherwise is the folder itself
    // taken as the data root when it holds either tree.
    if (QFileInfo(dir.filePath(QStringLiteral("user"))).isDir())
        dataRoot = dir.filePath(QStringLiteral("user"));
    else if (QFileInfo(dir.filePath(UserTree)).isDir() || QFileInfo(dir.filePath(AnonymousTree)).isDir())
        dataRoot = dir.absolutePath();
    if (!dataRoot.isEmpty()) {
        // The whole diary is the user's; the anonymous mode's entries are no part of it unless asked for.
        QList<CategoryFolder> folders =
            treeCategories(dataRoot + QLatin1Char('/') + UserTree, UserTree, dataRoot);
        if (withAnonymous)
            folders += treeCategories(dataRoot + QLatin1Char('/') + AnonymousTree, AnonymousTree, dataRoot,
                                      AnonymousPart);
        return folders;
    }
    // A tree on its own: its parent is the data root with the names file.
    const QString tree = dir.dirName();
    if (tree == UserTree || tree == AnonymousTree) {
        QDir parent = dir;
        parent.cdUp();
        // The part is left empty here, so a lone anonymous tree sorts and exports as the main
        // diary with no part heading. Its names still carry the anonymous prefix.
        return treeCategories(dir.absolutePath(), tree, parent.absolutePath());
    }
    // Any other folder is one category folder with an empty name, so the export prints no category
    // line for its entries.
    return {{dir.absolutePath(), {}}};
}

QString entryTitle(const QString& fileName)
{
    const QString shown = displayFileName(fileName);
    // The size check keeps a name of exactly ".mmi" from becoming an empty title.
    if (shown.endsWith(StandardExtension, Qt::CaseInsensitive) && shown.size() > StandardExtension.size())
        return shown.chopped(StandardExtension.size());
    return shown;
}

// Reads one entry into doc; false with the reason when it cannot be read at all.
bool readEntry(const QString& path, QTextDocument* doc, QString* problem, const AtRestCodec* codec)
{
    QFile file;
    if (!openForReading(file, path, problem))
        return false;
    if (file.size() > MaxEntrySize) {
        *problem = QStringLiteral("文件太大");
        return false;
    }
    QByteArray bytes = file.readAll();
    // The input is a separate copy because bytes is also the output buffer.
    if (codec && !codec->open(QByteArray(bytes), &bytes, problem))
        return false;
    if (!looksLikeRtf(bytes)) {
        // An entry someone wrote as plain text is taken as such.
        QTextCursor(doc).insertText(decodeDocumentText(bytes));
        return true;
    }
    const RtfReadResult read = readRtf(bytes, doc);
    if (!read.ok) {
        *problem = read.error;
        return false;
    }
    // A repaired read still counts as success; problem is filled only so the caller can warn.
    if (read.repaired)
        *problem = QStringLiteral("已损坏（%1），写出了能读的部分").arg(read.repairReason);
    return true;
}

} // namespace

QList<ExportEntry> diaryEntriesInDateOrder(const QString& folder, QString* error, bool withAnonymous)
{
    // error is set only for a missing folder. An existing folder without entries returns an empty
    // list and leaves error untouched.
    if (!QFileInfo(folder).isDir()) {
        if (error)
            *error = QStringLiteral("没有这个文件夹");
        return {};
    }
    QList<ExportEntry> entries;
    for (const CategoryFolder& category : categoryFolders(folder, withAnonymous)) {
        for (const QString& name : listDiaryFiles(category.path)) {
            // The calendar's rule: the date the name begins with, else the file's last write.
            const EntryMoment place = entryPlace(category.path, name);
            entries.append({category.path + QLatin1Char('/') + name, entryTitle(name), category.name,
                            QDateTime(place.date, place.time.isValid() ? place.time : QTime(0, 0)),
                            category.part});
        }
    }
    // With parts differing, the comparator returns true only for the empty part, putting the
    // user's diary first. Equal moments fall back to title. Equal titles keep listing order
    // (category, then file name) because the sort is stable.
    std::stable_sort(entries.begin(), entries.end(), [](const ExportEntry& a, const ExportEntry& b) {
        if (a.part != b.part)
            return a.part.isEmpty(); // the user's diary first, then the anonymous part
        if (a.moment != b.moment)
            return a.moment < b.moment;
        return a.title < b.title;
    });
    return entries;
}

QString exportDiary(const QString& folder, const QString& out, QStringList* warnings, bool withAnonymous,
                    const AtRestCodec* codec)
{
    // The format is checked before any entry is read, so a wrong extension costs no reading.
    if (!exportFormatFor(out))
        return out + QStringLiteral("：不认识的输出类型（请用 .html、.odt、.pdf 或 .txt）");
    QString why;
    const QList<ExportEntry> entries = diaryEntriesInDateOrder(folder, &why, withAnonymous);
    if (!why.isEmpty())
        return folder + QStringLiteral("：") + why;
    if (entries.isEmpty())
        return folder + QStringLiteral("：没有可以写出的日记");

    QTextDocument document;
    QTextCursor cursor(&document);
    QTextBlockFormat headingBlock;
    headingBlock.setHeadingLevel(2);
    headingBlock.setTopMargin(14);
    headingBlock.setBottomMargin(4);
    QTextCharFormat headingText;
    headingText.setFontWeight(QFont::Bold);
    headingText.setFontPointSize(15);
    QTextCharFormat categoryText;
    categoryText.setForeground(QColor(90, 90, 90));
    categoryText.setFontPointSize(9);

    QTextBlockFormat partBlock = headingBlock;
    partBlock.setHeadingLevel(1);
    partBlock.setTopMargin(28);
    QTextCharFormat partText = headingText;
    partText.setFontPointSize(20);

    // A new document already holds one empty block. The first heading reuses it instead of
    // inserting another, so the output does not begin with a blank line.
    bool first = true;
    QString part;
    const auto startBlock = [&](const QTextBlockFormat& block, const QTextCharFormat& text) {
        if (!first) {
            cursor.insertBlock(block, text);
        } else {
            cursor.setBlockFormat(block);
            cursor.setCharFormat(text);
        }
        first = false;
    };
    for (const ExportEntry& entry : entries) {
        // part starts empty, so the user's entries get no part heading. Since entries are sorted
        // by part, the anonymous heading appears once, before its first entry.
        if (entry.part != part) {
            part = entry.part;
            startBlock(partBlock, partText);
            cursor.insertText(part, partText);
        }
        startBlock(headingBlock, headingText);
        cursor.insertText(entry.title, headingText);
        if (!entry.category.isEmpty()) {
            cursor.insertBlock(QTextBlockFormat(), categoryText);
            cursor.insertText(entry.category, categoryText);
        }
        // The body starts in a fresh block with default formats, so the heading's bold 15-point
        // text does not carry into the entry.
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());

        // A fresh document per entry keeps one entry's content from mixing into the next.
        QTextDocument body;
        QString problem;
        if (!readEntry(entry.path, &body, &problem, codec)) {
            if (warnings)
                warnings->append(entry.path + QStringLiteral("：没有写出（") + problem +
                                 QStringLiteral("）"));
            // The heading stays with a placeholder, and the remaining entries are still exported.
            cursor.insertText(QStringLiteral("（这篇日记无法读取）"));
            continue;
        }
        // A non-empty problem after a successful read means the entry was repaired and only partly
        // exported.
        if (!problem.isEmpty() && warnings)
            warnings->append(entry.path + QStringLiteral("：") + problem);
        cursor.insertFragment(QTextDocumentFragment(&body));
    }

    if (!writeExportFile(&document, out, &why))
        return out + QStringLiteral("：") + why;
    return {};
}

} // namespace quillora
