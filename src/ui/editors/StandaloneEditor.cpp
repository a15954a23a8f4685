#include "ui/editors/StandaloneEditor.h"
#include "art/Style.h"
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/window/CrashRecovery.h"
#include "ui/window/EditorKeys.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QUrl>

namespace quillora {

StandaloneEditor::StandaloneEditor(const char* designerName, const QString& spokenName, AppContext& ctx,
                                   EditCommandSet::Layout layout)
    : SkinnedWindow(QString::fromLatin1(designerName), spokenName, ctx.pictures(), ctx.dialogs()), m_ctx(ctx)
{
    Rich1 = new RichTextControl(this);
    Rich1->setObjectName(QStringLiteral("Rich1"));
    Rich1->setFont(art::uiFont(10.5));
    Rich1->setOpenFileHandler(
        [&ctx](const QString& path) { return ctx.shell().open(QUrl::fromLocalFile(path)); });
    editCommands =
        new EditCommandSet(this, Rich1, {layout, QStringLiteral("Picture81"), ctx.programFolder()});
    installEditorKeys(this, Rich1, {[this] { saveThroughMain(); }, [this] { newEntry(); }});
    // "退出" of the menu leaves the editor as "返回主界面" does, once the menu has closed: a menu item that
    // says exit and does nothing would leave the user looking for the way out.
    connect(editCommands->command(QStringLiteral("mnuExit")), &QAction::triggered, this,
            &StandaloneEditor::returnToMain, Qt::QueuedConnection);
    // The text here is the main window's entry: a crash leaves it for the main window to offer. Unsaved
    // text that came from the main window counts too, so the copy carries it on from there.
    m_recovery = new CrashRecovery(
        Rich1, ctx.recoveryFiles(), QString::fromLatin1(designerName),
        [this] { return m_mainTextUnsaved || Rich1->document()->isModified(); }, this);
    m_recovery->setPlace([this]() -> RecoveryPlace {
        if (MainWindow* main = m_ctx.mainWindow())
            return {main->categoryPath(), main->CurrentFileName()};
        return {};
    });
    // Once this window's copy holds the text, the main window's older one would only offer stale text.
    connect(m_recovery, &CrashRecovery::written, this, [this] {
        if (MainWindow* main = m_ctx.mainWindow())
            main->discardRecoveryCopy();
    });
}

StandaloneEditor::~StandaloneEditor()
{
    delete m_recovery;
    // Unloaded without going back (the program ends): the main window writes into its own body again.
    if (MainWindow* main = m_ctx.mainWindow(); main && m_ctx.diaryBody() == Rich1)
        m_ctx.setDiaryBody(main->body());
}

namespace {

// The body's text as it crosses between the windows: the characters only, without the places of its
// pictures and embedded files.
QString plainTextOf(const RichTextControl* body)
{
    return body->Text().remove(QChar::ObjectReplacementCharacter);
}

} // namespace

void StandaloneEditor::takeMainText()
{
    MainWindow* main = m_ctx.mainWindow();
    Rich1->setText(main ? plainTextOf(main->body()) : QString());
    m_mainTextUnsaved = main && main->hasUnsavedText();
    m_searchScope = m_ctx.state().search.newScope();
    m_ctx.setDiaryBody(Rich1);
    m_recovery->update();
}

bool StandaloneEditor::saveThroughMain()
{
    MainWindow* main = m_ctx.mainWindow();
    if (!main)
        return false;
    main->takeTextBack(plainTextOf(Rich1));
    if (!main->save()) {
        // The main window's status line says why; the text is safe there and here.
        dialogs().message(QStringLiteral("日记未能存盘。\r\n") + main->statusText());
        return false;
    }
    Rich1->document()->setModified(false);
    m_mainTextUnsaved = false;
    m_recovery->discard();
    return true;
}

void StandaloneEditor::newEntry()
{
    if (Rich1->document()->isModified() && !saveThroughMain())
        return;
    if (MainWindow* main = m_ctx.mainWindow()) {
        main->startNewEntry();
        if (main->hasUnsavedText())
            return; // its silent save failed (its status line says why): the text stays here too
    }
    Rich1->setText(QString());
    m_mainTextUnsaved = false;
    m_searchScope = m_ctx.state().search.newScope();
    Rich1->setFocus();
}

void StandaloneEditor::returnToMain()
{
    if (m_returned)
        return;
    m_returned = true;
    // From here on the main window keeps the text and its copy; this window's goes for good, also when
    // the window is unloaded with the body still marked as edited.
    m_recovery->discard();
    if (MainWindow* main = m_ctx.mainWindow()) {
        main->takeTextBack(plainTextOf(Rich1));
        main->updateRecoveryCopy();
        m_ctx.setDiaryBody(main->body());
        QWidget* window = main->widget();
        window->show();
        window->raise();
        window->activateWindow();
        main->body()->setFocus();
    }
    hide();
    // Unloaded once the click that brought us here is over: the button is a child of this window.
    const QPointer<StandaloneEditor> self(this);
    WindowRegistry* registry = &m_ctx.windows();
    const QString name = objectName();
    QMetaObject::invokeMethod(
        qApp,
        [self, registry, name] {
            if (self)
                registry->unload(name);
        },
        Qt::QueuedConnection);
}

void StandaloneEditor::closeEvent(QCloseEvent* event)
{
    returnToMain();
    event->accept();
}

} // namespace quillora
