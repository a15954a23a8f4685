/*
 * Provides two window helpers for the anonymous mode. requireWindow looks up a window by designer
 * name and tells the user when the program has none. unloadWhenIdle defers an unload until the
 * current event has finished.
 */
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
    // A missing window is logged and shown to the user in a warning box, and the caller gets null.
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
                           // Stops when the window is destroyed, already unloaded, or replaced by
                           // a freshly loaded window of the same name.
                           if (!self || !ctx.windows().isLoaded(name) || ctx.windows().window(name) != self)
                               return;
                           ctx.windows().unload(name);
                       });
}

} // namespace quillora
