// The main window's ways into the whole diary: Ctrl+F opens the search, Ctrl+D the calendar, and both
// open an entry of any category here, as a double-click in the diary list does.
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "store/DiaryFiles.h"
#include "ui/main/Form1.h"
#include "ui/main/ListPanel.h"

#include <QFileInfo>
#include <QLabel>
#include <QShortcut>

namespace quillora {

void Form1::buildDiaryKeys()
{
    const auto openWindow = [this](const char* designerName) {
        QWidget* window = m_ctx.windows().window(QString::fromLatin1(designerName));
        if (!window)
            return;
        window->show();
        window->raise();
        window->activateWindow();
    };
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this), &QShortcut::activated, this,
            [openWindow] { openWindow("SSfrm"); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this), &QShortcut::activated, this,
            [openWindow] { openWindow("RLfrm"); });
}

bool Form1::openEntry(int category, const QString& name, int selStart, int selLength)
{
    if (category < 0 || category >= CategoryCount)
        return false;
    // The silent save goes to the category now shown, before another is listed.
    if (!saveIfChanged()) {
        status(Label2->text() + QStringLiteral("（所选日记没有打开）"));
        return false;
    }
    // An entry deleted since it was found leaves the window as it is.
    if (!isPlainFileName(name) ||
        !QFileInfo(m_ctx.layout().absolute(categoryFolder(category)) + name).isFile()) {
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
