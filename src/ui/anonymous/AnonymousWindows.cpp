#include "ui/anonymous/AnonymousWindows.h"
#include "context/AppContext.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace quillora {

QWidget* requireWindow(AppContext& ctx, const QString& designerName)
{
    if (QWidget* w = ctx.windows().window(designerName))
        return w;
    qWarning("quillora: the window %s is not part of this program", qPrintable(designerName));
    ctx.dialogs().message(QStringLiteral("本程序缺少窗口“%1”，这项功能暂时无法使用。").arg(designerName),
                          QStringLiteral("匿名日记"), MessageIcon::Warning);
    return nullptr;
}

void unloadWhenIdle(AppContext& ctx, QWidget* window)
{
    // While the window lives, the registry that owns it (and with it the context) lives too.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [&ctx, name = window->objectName(), self = QPointer<QWidget>(window)] {
                           if (!self || !ctx.windows().isLoaded(name) || ctx.windows().window(name) != self)
                               return;
                           ctx.windows().unload(name);
                       });
}

#if !__has_include("ui/anonymous/AnonymousSideWindows.h")
namespace anonymous {

namespace {

// The window of that name offering the interface, or null (a missing window reported).
template <typename Interface>
QWidget* windowOffering(AppContext& ctx, const QString& name, Interface** offered)
{
    QWidget* window = requireWindow(ctx, name);
    *offered = dynamic_cast<Interface*>(window);
    if (window && !*offered) {
        qWarning("quillora: the window %s does not offer what the editor needs", qPrintable(name));
        return nullptr;
    }
    return window;
}

void showOnTop(QWidget* window)
{
    window->show();
    window->raise();
}

} // namespace

QWidget* minimiseToToken(AppContext& ctx, QWidget* editor, const char* tokenName)
{
    QWidget* token = requireWindow(ctx, QString::fromLatin1(tokenName));
    if (!token)
        return nullptr;
    token->move(ctx.screen().size().width() - token->width(), 0);
    showOnTop(token);
    editor->hide();
    return token;
}

QWidget* openSpareBox(AppContext& ctx, int number, RichTextControl* body)
{
    if (number < 1 || number > 9)
        return nullptr;
    SpareBoxWindowInterface* boxes = nullptr;
    QWidget* window = windowOffering(ctx, SpareBoxWindowName, &boxes);
    if (!window)
        return nullptr;
    boxes->showBox(number, body);
    showOnTop(window);
    return window;
}

QWidget* openAutoBrowse(AppContext& ctx, RichTextControl* body)
{
    AutoBrowseReaderInterface* reader = nullptr;
    QWidget* window = windowOffering(ctx, ReaderName, &reader);
    if (!window)
        return nullptr;
    reader->readFrom(body);
    showOnTop(window);
    return window;
}

void closeAutoBrowse(AppContext& ctx)
{
    ctx.windows().unload(ReaderName);
}

void openHelp(AppContext& ctx)
{
    if (QWidget* help = requireWindow(ctx, HelpWindowName))
        showOnTop(help);
}

void closeSideWindows(AppContext& ctx)
{
    for (const QString& name : {SpareBoxWindowName, StoreName, HelpWindowName, ReaderName})
        ctx.windows().unload(name);
}

} // namespace anonymous
#endif

} // namespace quillora
