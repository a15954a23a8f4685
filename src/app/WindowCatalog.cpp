#include "app/WindowCatalog.h"
#include "app/PlaceholderWindow.h"
#include "app/context/AppContext.h"
#include "ui/main/Form1.h"
#include "ui/panels/BYpicform.h"

namespace quillora {

void registerAllWindows(WindowRegistry& registry)
{
    registry.registerWindow(QStringLiteral("Form1"), [](AppContext& ctx) -> QWidget* { return new Form1(ctx); });
    registry.registerWindow(QStringLiteral("BYpicform"), [](AppContext& ctx) -> QWidget* { return new BYpicform(ctx); });

    struct Placeholder
    {
        const char* name;
        int width;
        int height;
    };
    // Windows whose own code is still to come stand in with their designer name and size.
    static const Placeholder placeholders[] = {
        {"DGLU", 7500, 5340},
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
