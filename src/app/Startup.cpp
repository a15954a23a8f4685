#include "app/Startup.h"
#include "app/WindowCatalog.h"
#include "context/AppContext.h"

#include <QProcessEnvironment>

namespace quillora {

QStringList prepareProgram(AppContext& ctx)
{
    const QStringList failed = ctx.layout().ensure();
    registerAllWindows(ctx.windows());
    return failed;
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
