#include "app/Startup.h"
#include "app/SignInWindow.h"
#include "app/WindowCatalog.h"
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/window/AfterFirstPaint.h"

#include <QProcessEnvironment>

namespace quillora {

QString privateDiaryNotice(int mended)
{
    return QStringLiteral("日记文件夹已改为只有您自己能读写（调整了 %1 个文件和文件夹的权限）。").arg(mended);
}

QStringList prepareProgram(AppContext& ctx)
{
    const int mended = ctx.layout().makePrivate();
    if (mended > 0)
        ctx.state().startNotice = privateDiaryNotice(mended);
    const QStringList failed = ctx.layout().ensure();
    registerAllWindows(ctx.windows());
    return failed;
}

SignInWindow* startProgram(AppContext& ctx, std::function<void()> prepared)
{
    registerAllWindows(ctx.windows());
    auto* signIn = ctx.windows().get<SignInWindow>();
    if (!signIn)
        return nullptr;
    signIn->show();
    runAfterFirstPaint(signIn, [&ctx, prepared = std::move(prepared)] {
        // A diary an older version made is readable by others: made the user's alone, once.
        const int mended = ctx.layout().makePrivate();
        if (mended > 0)
            ctx.state().startNotice = privateDiaryNotice(mended);
        const QStringList failed = ctx.layout().ensure();
        if (!failed.isEmpty()) {
            ctx.dialogs().message(
                QStringLiteral("无法建立日记文件夹：\n%1").arg(failed.join(QLatin1Char('\n'))), QString(),
                MessageIcon::Critical);
        }
        // Opened embedded files' copies hold diary text: those of runs that ended without removing
        // them (a crash, a kill) go now.
        RichTextControl::removeStaleObjectCopies();
        if (prepared)
            prepared();
    });
    return signIn;
}

QByteArray preferredPlatform(const QProcessEnvironment& environment)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
                         environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    const bool xServer = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    return wayland && xServer ? QByteArrayLiteral("xcb") : QByteArray();
}

} // namespace quillora
