/*
 * Collects the diary entries below a folder and writes them, oldest first, into one formatted
 * document. The folder can be at any level of the data layout. categoryFolders works out which
 * category folders that folder stands for, using treeCategories for each tree.
 * diaryEntriesInDateOrder lists the files in those folders, dates each one and sorts them.
 * exportDiary then reads each entry through readEntry into its own document and appends it under a
 * heading. Last, it hands the whole document to writeExportFile, which picks the format from the
 * output name.
 */
#include "DiaryExport.h"
#include "DocConverter.h"

#include "platform/richtext/DocumentExport.h"
#include "platform/richtext/RtfReader.h"
#include "store/Categories.h"
#include "store/DateTimeStamp.h"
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

// Upper bound on one entry file: 64 × 1024 × 1024 = 67,108,864 bytes. Larger files are refused
// before any of their bytes are read.
constexpr qint64 MaxEntrySize = 64LL * 1024 * 1024;

// One category folder to list entries from, paired with the label the export shows for it.
struct CategoryFolder
{
    QString path;
    QString name; // empty for a folder exported on its own
};

// The user's category names: from uib.txt when it holds them, else the defaults.
QStringList userCategoryNames(const QString& dataRoot)
{
    const NamesFileContent file = readNamesFile(dataRoot + QStringLiteral("/uib.txt"));
    // Only a names file that both reads and is of the current age supplies names; a readable file
    // of another age still yields the defaults.
    if (file.ok && namesFileAge(file.lines) == NamesFileAge::Current)
        return namesFromFile(file.text);
    return defaultCategoryNames();
}

// Walks the CategoryCount slots of one tree in slot order and keeps only the slots whose folder
// exists. Each kept folder is labelled with the name at the same slot index, so the result can be
// shorter than CategoryCount without the names shifting.
QList<CategoryFolder> treeCategories(const QString& treeFolder, const QString& tree, const QString& dataRoot)
{
    QList<CategoryFolder> folders;
    const bool anonymous = tree == AnonymousTree;
    // The anonymous tree always uses the default names and never consults the user's names file.
    const QStringList names = anonymous ? defaultCategoryNames() : userCategoryNames(dataRoot);
    for (int i = 0; i < CategoryCount; ++i) {
        const QString code = anonymous ? anonymousFolderCode(i) : userFolderCode(i);
        const QString path = treeFolder + QLatin1Char('/') + code;
        // A missing category folder is skipped rather than reported, so a tree with no folders
        // yields an empty list.
        if (!QFileInfo(path).isDir())
            continue;
        // value(i) gives an empty string when the name list has fewer than i + 1 entries, instead
        // of indexing out of range.
        const QString name = names.value(i);
        // Anonymous categories get a fixed prefix on their label, so their headings stand apart
        // from the user's categories of the same name.
        folders.append({path, anonymous ? QStringLiteral("匿名日记 · ") + name : name});
    }
    return folders;
}

// Which category folders a folder stands for.
QList<CategoryFolder> categoryFolders(const QString& folder)
{
    QDir dir(folder);
    QString dataRoot;
    // The checks run from the outermost layout inward. A folder holding user/ is the program
    // folder, and user/ inside it becomes the data root. A folder holding either tree directly is
    // itself the data root.
    if (QFileInfo(dir.filePath(QStringLiteral("user"))).isDir())
        dataRoot = dir.filePath(QStringLiteral("user"));
    else if (QFileInfo(dir.filePath(UserTree)).isDir() || QFileInfo(dir.filePath(AnonymousTree)).isDir())
        dataRoot = dir.absolutePath();
    if (!dataRoot.isEmpty()) {
        QList<CategoryFolder> folders;
        // The user tree is listed before the anonymous one, so entries that tie on both moment and
        // title keep that order after the stable sort.
        for (const QString& tree : {UserTree, AnonymousTree})
            folders += treeCategories(dataRoot + QLatin1Char('/') + tree, tree, dataRoot);
        return folders;
    }
    // A tree on its own: its parent is the data root with the names file.
    const QString tree = dir.dirName();
    // A tree given on its own: its names come from the names file of its parent folder.
    if (tree == UserTree || tree == AnonymousTree) {
        QDir parent = dir;
        parent.cdUp();
        return treeCategories(dir.absolutePath(), tree, parent.absolutePath());
    }
    // Anything else is taken as a single category folder. Its empty label means the export writes
    // no category line under its entries.
    return {{dir.absolutePath(), {}}};
}

// Drops the standard extension, ignoring case, only when something is left. A name that is nothing
// but the extension stays as it is rather than becoming an empty title.
QString entryTitle(const QString& fileName)
{
    if (fileName.endsWith(StandardExtension, Qt::CaseInsensitive) &&
        fileName.size() > StandardExtension.size())
        return fileName.chopped(StandardExtension.size());
    return fileName;
}

// Reads one entry into doc; false with the reason when it cannot be read at all.
bool readEntry(const QString& path, QTextDocument* doc, QString* problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = file.errorString();
        return false;
    }
    // The size is checked after opening but before readAll, so an oversized file is rejected
    // without loading it.
    if (file.size() > MaxEntrySize) {
        *problem = QStringLiteral("file too large");
        return false;
    }
    const QByteArray bytes = file.readAll();
    // Bytes that do not look like RTF always succeed: they are decoded and inserted as plain text
    // with no formatting.
    if (!looksLikeRtf(bytes)) {
        // An entry someone wrote as plain text is taken as such.
        QTextCursor(doc).insertText(decodeDocumentText(bytes));
        return true;
    }
    // readRtf fills doc directly. On failure whatever it put there is discarded by the caller,
    // which reads each entry into a fresh document.
    const RtfReadResult read = readRtf(bytes, doc);
    if (!read.ok) {
        *problem = read.error;
        return false;
    }
    // A repaired read still returns true. The caller tells a partial export from a failure by the
    // return value: true with a non-empty problem means damaged but exported.
    if (read.repaired)
        *problem = QStringLiteral("damaged (%1); exported what could be read").arg(read.repairReason);
    return true;
}

} // namespace

QList<ExportEntry> diaryEntriesInDateOrder(const QString& folder, QString* error)
{
    // The reason is written only when the caller passed somewhere to put it; a missing folder
    // otherwise just yields an empty list.
    if (!QFileInfo(folder).isDir()) {
        if (error)
            *error = QStringLiteral("no such folder");
        return {};
    }
    QList<ExportEntry> entries;
    for (const CategoryFolder& category : categoryFolders(folder)) {
        for (const QString& name : listDiaryFiles(category.path)) {
            const QString path = category.path + QLatin1Char('/') + name;
            // An entry whose name parses as a date-time is placed by that moment; any other entry
            // falls back to its file's last modification time.
            const std::optional<QDateTime> stamp = stampMoment(name);
            entries.append(
                {path, entryTitle(name), category.name, stamp ? *stamp : QFileInfo(path).lastModified()});
        }
    }
    // The stable sort orders by moment, then by title. Entries equal in both keep the order they
    // were found in: tree, then category slot, then listDiaryFiles order.
    std::stable_sort(entries.begin(), entries.end(), [](const ExportEntry& a, const ExportEntry& b) {
        if (a.moment != b.moment)
            return a.moment < b.moment;
        return a.title < b.title;
    });
    return entries;
}

QString exportDiary(const QString& folder, const QString& out, QStringList* warnings)
{
    // The output kind is checked first, so a bad output name fails before any diary file is
    // opened.
    if (!exportFormatFor(out))
        return out + QStringLiteral(": unknown output kind (use .html, .odt, .pdf or .txt)");
    QString why;
    const QList<ExportEntry> entries = diaryEntriesInDateOrder(folder, &why);
    // The listing sets a reason only for a missing folder. An existing folder with no entries is
    // reported separately below.
    if (!why.isEmpty())
        return folder + QStringLiteral(": ") + why;
    if (entries.isEmpty())
        return folder + QStringLiteral(": no diary entries to export");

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

    bool first = true;
    for (const ExportEntry& entry : entries) {
        // The first entry reuses the document's initial empty block instead of inserting one, so
        // the output does not begin with a blank paragraph.
        if (!first)
            cursor.insertBlock(headingBlock, headingText);
        else {
            cursor.setBlockFormat(headingBlock);
            cursor.setCharFormat(headingText);
        }
        first = false;
        cursor.insertText(entry.title, headingText);
        // The category line appears only for entries that carry a label, which is never the case
        // when a single category folder is exported.
        if (!entry.category.isEmpty()) {
            cursor.insertBlock(QTextBlockFormat(), categoryText);
            cursor.insertText(entry.category, categoryText);
        }
        // The body starts in a new block with default formats, so the heading's bold 15 pt text
        // does not carry into the entry.
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());

        // Each entry gets its own document, so a read that fails midway leaves nothing of that
        // entry in the export.
        QTextDocument body;
        QString problem;
        if (!readEntry(entry.path, &body, &problem)) {
            if (warnings)
                warnings->append(entry.path + QStringLiteral(": not exported (") + problem +
                                 QLatin1Char(')'));
            // An unreadable entry keeps its heading and gets a placeholder line in place of its
            // body, besides the warning.
            cursor.insertText(QStringLiteral("（这篇日记无法读取）"));
            continue;
        }
        if (!problem.isEmpty() && warnings)
            warnings->append(entry.path + QStringLiteral(": ") + problem);
        // The whole body, with its formatting and any images, is copied in at the cursor, which
        // then sits after it for the next heading.
        cursor.insertFragment(QTextDocumentFragment(&body));
    }

    // The assembled document is written in the format that the output name's extension selects. A
    // write failure is the only error left after this point.
    if (!writeExportFile(&document, out, &why))
        return out + QStringLiteral(": ") + why;
    return {};
}

} // namespace quillora
