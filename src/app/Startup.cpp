/*
 * Starts the program. Before the application exists it checks the environment for a display and
 * picks the Qt platform; it then installs Qt's Chinese translations, shows the sign-in window and
 * defers the data layout's preparation until that window has painted, and keeps a single running
 * copy. prepareProgram does the same preparation at once, for callers with no window. Both
 * register every window, which startProgram needs before it can ask the registry for the sign-in
 * window.
 */
#include "app/Startup.h"
#include "app/SignInWindow.h"
#include "app/WindowCatalog.h"
#include "context/AppContext.h"
#include "context/MainWindow.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/window/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QTranslator>

namespace quillora {

QString privateDiaryNotice(int mended)
{
    return QStringLiteral("日记文件夹已改为只有您自己能读写（调整了 %1 个文件和文件夹的权限）。").arg(mended);
}

QStringList prepareProgram(AppContext& ctx)
{
    const int mended = ctx.layout().makePrivate();
    // A count of zero leaves the start notice as it is.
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
    // Set before the deferred work, so that the layout message below is raised with the sign-in
    // window as its parent.
    ctx.dialogs().setParentWindow(signIn);
    signIn->show();
    // ctx is captured by reference, so it must outlive the first paint; main's context does,
    // because it lives until exec returns.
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

bool claimSingleCopy(AppContext& ctx)
{
    // The check comes first: a second copy ends here without claiming the name, so the running
    // copy keeps it.
    if (ctx.singleInstance().anotherCopyRuns()) {
        ctx.endProgram();
        return false;
    }
    // The main window of the time: a sign-in after a return to the sign-in window makes a new one.
    ctx.singleInstance().claim([&ctx] {
        // The main window is read when a later copy asks, not at the claim. Before any main window
        // exists, the request does nothing.
        MainWindow* main = ctx.mainWindow();
        if (!main)
            return;
        QWidget* window = main->widget();
        window->show();
        window->raise();
        window->activateWindow();
    });
    return true;
}

QByteArray preferredPlatform(const QProcessEnvironment& environment)
{
    // Worked: with WAYLAND_DISPLAY and DISPLAY both set the answer is "xcb". With only
    // WAYLAND_DISPLAY set it is empty, a case main has already refused through missingDisplay.
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
                         environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    const bool xServer = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    return wayland && xServer ? QByteArrayLiteral("xcb") : QByteArray();
}

QString missingDisplay(const QProcessEnvironment& environment)
{
    // If either variable is set, Qt is left to try. Only an environment with neither gets a
    // message, and a Wayland one gets the XWayland message.
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty() ||
        !environment.value(QStringLiteral("DISPLAY")).isEmpty())
        return {};
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
                         environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    if (wayland) {
        return QStringLiteral("个人日记无法启动：这个 Wayland 桌面没有提供 XWayland（未设置 DISPLAY）。\n"
                              "个人日记的窗口自己定位（拖动、居中、藏到任务栏下），需要 X11 显示，"
                              "在 Wayland 桌面上经由 XWayland 运行。\n"
                              "请安装 Debian 软件包 xwayland（sudo apt install xwayland），"
                              "然后注销并重新登录桌面。");
    }
    return QStringLiteral("个人日记无法启动：没有图形显示（未设置 DISPLAY）。\n"
                          "请在图形桌面中启动它；没有桌面时可以在虚拟 X 服务器中运行："
                          "xvfb-run quillora（Debian 软件包 xvfb）。");
}

bool installQtTranslations(QCoreApplication& app)
{
    // The application owns the translator; one that fails to load is deleted at once instead.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    // True only when Qt also accepts the loaded translator.
    return QCoreApplication::installTranslator(translator);
}

} // namespace quillora
