#include "app/WindowCatalog.h"
#include "app/PlaceholderWindow.h"
#include "app/SettingsStore.h"
#include "app/SignInWindow.h"
#include "app/context/AppContext.h"
#include "ui/help/HelpWindow.h"

namespace quillora {

void registerAllWindows(WindowRegistry& registry)
{
    registry.registerWindow(QString::fromLatin1(SignInWindow::DesignerName),
                            [](AppContext& ctx) -> QWidget* { return new SignInWindow(ctx); });
    registry.registerWindow(QString::fromLatin1(HelpWindow::DesignerName), [](AppContext& ctx) -> QWidget* {
        const SettingsStore settings(ctx.settings());
        const Credentials initial = settings.initialCredentials();
        return new HelpWindow(ctx, HelpSettings{initial.name, initial.password, settings.productPage(),
                                                settings.downloadPage()});
    });

    struct Placeholder
    {
        const char* name;
        int width;
        int height;
    };
    // Windows whose own code is still to come stand in with their designer name and size.
    static const Placeholder placeholders[] = {
        {"Form1", 8920, 7230},
        {"nimyFRM", 7470, 5325},
    };
    for (const Placeholder& p : placeholders) {
        const QString name = QString::fromLatin1(p.name);
        if (registry.isRegistered(name))
            continue;
        registry.registerWindow(name, [name, p](AppContext& ctx) -> QWidget* {
            return new PlaceholderWindow(ctx, name, p.width, p.height);
        });
    }
}

} // namespace quillora
