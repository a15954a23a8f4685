#include "ui/editors/StandaloneEditor.h"
#include "art/Style.h"
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/main/Form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QUrl>

namespace quillora {

StandaloneEditor::StandaloneEditor(const char* designerName, AppContext& ctx, EditCommandSet::Layout layout)
    : SkinnedWindow(QString::fromLatin1(designerName), ctx.pictures(), ctx.dialogs()), m_ctx(ctx)
{
    Rich1 = new RichTextControl(this);
    Rich1->setObjectName(QStringLiteral("Rich1"));
    Rich1->setFont(art::uiFont(10.5));
    Rich1->setOpenFileHandler(
        [&ctx](const QString& path) { return ctx.shell().open(QUrl::fromLocalFile(path)); });
    editCommands =
        new EditCommandSet(this, Rich1, {layout, QStringLiteral("Picture81"), ctx.programFolder()});
}

StandaloneEditor::~StandaloneEditor()
{
    // Unloaded without going back (the program ends): the main window writes into its own body again.
    if (m_ctx.diaryBody() == Rich1 && m_ctx.windows().isLoaded(QString::fromLatin1(Form1::DesignerName))) {
        if (auto* main = m_ctx.windows().get<Form1>())
            m_ctx.setDiaryBody(main->Rich1);
    }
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
    Form1* main = m_ctx.windows().get<Form1>();
    Rich1->setText(main ? plainTextOf(main->Rich1) : QString());
    m_ctx.setDiaryBody(Rich1);
}

void StandaloneEditor::returnToMain()
{
    if (m_returned)
        return;
    m_returned = true;
    if (Form1* main = m_ctx.windows().get<Form1>()) {
        main->takeTextBack(plainTextOf(Rich1));
        m_ctx.setDiaryBody(main->Rich1);
        main->show();
        main->raise();
        main->activateWindow();
        main->Rich1->setFocus();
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
