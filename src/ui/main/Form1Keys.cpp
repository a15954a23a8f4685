// The main window's keys, printing, the PDF of the entry and the recovery of unsaved text after a crash.
#include "context/AppContext.h"
#include "platform/richtext/DocumentExport.h"
#include "platform/richtext/RichTextControl.h"
#include "store/DateTimeStamp.h"
#include "store/DiaryFiles.h"
#include "ui/editors/FontBarEditor.h"
#include "ui/editors/TransparentEditor.h"
#include "ui/main/CategoryPanel.h"
#include "ui/main/EntryController.h"
#include "ui/main/Form1.h"
#include "ui/main/ListPanel.h"
#include "ui/window/CrashRecovery.h"
#include "ui/window/EditorKeys.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QTextDocument>

namespace quillora {

void Form1::installKeys()
{
    installEditorKeys(this, Rich1,
                      {[this] { save(); }, [this] { startNewEntry(); }, [this] { closeToolPanel(); },
                       [this] { printEntry(); }, [this] { exportEntryPdf(); }});
}

void Form1::startNewEntry()
{
    if (!Rich1->isVisible())
        closeList();
    // The usual silent save first: a key pressed by mistake must not cost the text.
    if (!m_entry->saveBeforeLeaving(folderOf(CategoryPath), QStringLiteral("（没有新建日记）")))
        return;
    newDocument(false);
    Option1->setChecked(true);
    status(QStringLiteral("新日记"));
}

void Form1::closeToolPanel()
{
    for (const QPointer<QWidget>& panel : m_toolPanels) {
        if (panel && panel->isVisible()) {
            YNch();
            Rich1->setFocus();
            return;
        }
    }
    if (lbPIC->isVisible())
        closeList();
}

QString Form1::entryTitle() const
{
    const QString name = CurrentFileName();
    if (name.isEmpty())
        return DateTimeStamp(m_ctx.clock().now());
    return name.endsWith(StandardExtension) ? name.chopped(StandardExtension.size()) : name;
}

void Form1::printEntry()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(entryTitle());
    if (!dialogs().setUpPrinter(printer, QStringLiteral("打印日记")))
        return;
    // The printer draws pictures only as ordinary images.
    documentWithPlainImages(Rich1->document())->print(&printer);
    status(printer.printerState() == QPrinter::Error ? QStringLiteral("日记没能打印。")
                                                     : QStringLiteral("日记已送去打印。"));
}

void Form1::exportEntryPdf()
{
    const QString suggested = QDir::home().filePath(entryTitle() + QStringLiteral(".pdf"));
    std::optional<QString> path =
        dialogs().saveFile(QStringLiteral("把日记存为 PDF"), QStringLiteral("PDF 文件|*.pdf"), suggested);
    if (!path || path->isEmpty())
        return;
    if (QFileInfo(*path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        *path += QStringLiteral(".pdf");
    QString error;
    if (writeExportFile(Rich1->document(), *path, &error))
        status(QStringLiteral("日记已存为 PDF：") + *path);
    else
        status(QStringLiteral("PDF 没能写成：") + error);
}

QStringList Form1::recoveryWindows()
{
    // The stand-alone editors write the main window's entry too: what they left is offered here.
    return {WindowRegistry::nameOf<Form1>(), WindowRegistry::nameOf<FontBarEditor>(),
            WindowRegistry::nameOf<TransparentEditor>()};
}

void Form1::setUpRecovery()
{
    m_recovery = new CrashRecovery(
        Rich1, m_ctx.recoveryFiles(), QString::fromLatin1(DesignerName), [this] { return hasUnsavedText(); },
        this);
    m_recovery->setPlace([this] { return RecoveryPlace{CategoryPath, CurrentFileName()}; });
    // What a crash left is offered back, of any category, the newest first.
    m_recovery->offerLeft(recoveryWindows(), QString(), dialogs(),
                          [this](const RecoveryPlace& place) { restoredTo(place); });
}

void Form1::updateRecoveryCopy()
{
    if (m_recovery)
        m_recovery->update();
}

void Form1::discardRecoveryCopy()
{
    if (m_recovery)
        m_recovery->discard();
}

void Form1::restoredTo(const RecoveryPlace& place)
{
    for (int i = 0; i < CategoryCount; ++i) {
        if (categoryFolder(i) == place.folder && i != CategoryIndex) {
            switchToCategoryOfEntry(i);
            break;
        }
    }
    closeList();
    // Back to the entry it came from, so that the next save writes it there.
    if (!place.fileName.isEmpty() && isPlainFileName(place.fileName)) {
        m_entry->resume(place.fileName);
    }
    Label31->setText(QString::number(Rich1->Text().size()));
    status(QStringLiteral("已恢复上次没来得及存盘的内容，请记得存盘。"));
    m_recovery->update();
}

} // namespace quillora
