// The main window's ways into the whole diary: Ctrl+F opens the search, Ctrl+D the calendar, and both
// open an entry of any category here, as a double-click in the diary list does; the body's menu offers
// them with printing and the export of a category or of the whole diary.
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "store/DiaryExport.h"
#include "store/DiaryFiles.h"
#include "ui/diary/DiaryCalendarWindow.h"
#include "ui/diary/DiarySearchWindow.h"
#include "ui/main/CategoryPanel.h"
#include "ui/main/EntryController.h"
#include "ui/main/Form1.h"
#include "ui/main/ListPanel.h"
#include "ui/window/EditCommandSet.h"
#include "ui/window/PictureButton.h"

#include "platform/NativeFiles.h"
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QShortcut>

namespace quillora {

void Form1::buildDiaryKeys()
{
    const auto show = [](QWidget* window) {
        if (!window)
            return;
        window->show();
        window->raise();
        window->activateWindow();
    };
    const auto openSearch = [this, show] { show(m_ctx.windows().get<DiarySearchWindow>()); };
    const auto openCalendar = [this, show] { show(m_ctx.windows().get<DiaryCalendarWindow>()); };
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this), &QShortcut::activated, this, openSearch);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this), &QShortcut::activated, this,
            openCalendar);
    // Where a user looks without reading the help: the body's right-button menu offers them too.
    editCommands->addWindowCommands({
        {"mnuSearch", QStringLiteral("查找日记"), QKeySequence(Qt::CTRL | Qt::Key_F), openSearch},
        {"mnuCalendar", QStringLiteral("日记日历"), QKeySequence(Qt::CTRL | Qt::Key_D), openCalendar},
        {"mnuPrint", QStringLiteral("打印日记"), QKeySequence(Qt::CTRL | Qt::Key_P),
         [this] { printEntry(); }},
        {"mnuPdf", QStringLiteral("日记存为 PDF"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
         [this] { exportEntryPdf(); }},
        {"mnuExportCategory",
         QStringLiteral("导出本类日记..."),
         {},
         [this] { exportDiary(ExportScope::Category); }},
        {"mnuExportDiary",
         QStringLiteral("导出全部日记..."),
         {},
         [this] { exportDiary(ExportScope::WholeDiary); }},
    });
}

void Form1::exportDiary(ExportScope scope)
{
    const bool whole = scope == ExportScope::WholeDiary;
    // The category folder, or the tree of all eighteen ("/user/userb/c0301a/" without its last part).
    QString folder = m_ctx.layout().absolute(categoryFolder(CategoryIndex));
    if (whole)
        folder = QFileInfo(QDir::cleanPath(folder)).path();
    const QString name = whole ? QStringLiteral("全部日记") : rjlbPIC->LZBXa[size_t(CategoryIndex)]->text();
    const std::optional<QString> chosen =
        dialogs().saveFile(whole ? QStringLiteral("导出全部日记") : QStringLiteral("导出本类日记"),
                           QStringLiteral("网页|*.html|OpenDocument 文本|*.odt|PDF 文档|*.pdf|纯文本|*.txt"),
                           QDir::home().filePath(name + QStringLiteral(".html")));
    if (!chosen || chosen->isEmpty())
        return;
    QString out = *chosen;
    static const QStringList formats{QStringLiteral("html"), QStringLiteral("htm"), QStringLiteral("odt"),
                                     QStringLiteral("pdf"), QStringLiteral("txt")};
    if (!formats.contains(QFileInfo(out).suffix().toLower()))
        out += QStringLiteral(".html"); // a name typed without its kind is a web page
    QStringList warnings;
    const QString error = quillora::exportDiary(folder, out, &warnings);
    if (!error.isEmpty()) {
        status(QStringLiteral("日记没能导出：%1").arg(error));
        return;
    }
    status(warnings.isEmpty()
               ? QStringLiteral("日记已导出到 %1").arg(out)
               : QStringLiteral("日记已导出到 %1，有 %2 篇没能完整读出。").arg(out).arg(warnings.size()));
}

bool Form1::openEntry(int category, const QString& name, int selStart, int selLength)
{
    if (category < 0 || category >= CategoryCount)
        return false;
    // The silent save goes to the category now shown, before another is listed.
    if (!m_entry->saveBeforeLeaving(folderOf(CategoryPath), QStringLiteral("（所选日记没有打开）")))
        return false;
    // An entry deleted since it was found leaves the window as it is.
    if (!isPlainFileName(name) || !isFile(m_ctx.layout().absolute(categoryFolder(category)) + name)) {
        status(QStringLiteral("“%1”已不在这一类日记中。").arg(name));
        return false;
    }
    switchToCategoryOfEntry(category);
    lbPIC->select(name);
    openByDoubleClick();
    if (CurrentFileName() != name || !Rich1->isVisible())
        return false; // the status line says why
    Rich1->setSelStart(selStart);
    Rich1->setSelLength(selLength);
    Rich1->ensureCursorVisible();
    return true;
}

} // namespace quillora
