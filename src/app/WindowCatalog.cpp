#include "app/WindowCatalog.h"
#include "app/PasswordPanel.h"
#include "app/PlaceholderWindow.h"
#include "app/SettingsStore.h"
#include "app/SignInWindow.h"
#include "context/AppContext.h"
#include "ui/anonymous/AnonymousChooser.h"
#include "ui/anonymous/AnonymousSideWindows.h"
#include "ui/anonymous/DefaultStyleEditor.h"
#include "ui/anonymous/nimy1frm.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/Form1.h"
#include "ui/panels/BYpicform.h"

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
    registry.registerWindow(QString::fromLatin1(Form1::DesignerName), [](AppContext& ctx) -> QWidget* {
        auto* form = new Form1(ctx);
        form->setPasswordPanel(makePasswordPanel(ctx, form));
        return form;
    });
    registry.registerWindow(QStringLiteral("BYpicform"),
                            [](AppContext& ctx) -> QWidget* { return new BYpicform(ctx); });
    registry.registerWindow(QString::fromLatin1(AnonymousChooser::DesignerName),
                            [](AppContext& ctx) -> QWidget* { return new AnonymousChooser(ctx); });
    registry.registerWindow(QString::fromLatin1(DefaultStyleEditor::DesignerName),
                            [](AppContext& ctx) -> QWidget* { return new DefaultStyleEditor(ctx); });
    registry.registerWindow(QString::fromLatin1(AntiqueStyleEditor::DesignerName),
                            [](AppContext& ctx) -> QWidget* { return new AntiqueStyleEditor(ctx); });
    anonymous::registerSideWindows(registry);

    struct Placeholder
    {
        const char* name;
        int width;
        int height;
    };
    // Windows whose own code is still to come stand in with their designer name and size.
    static const Placeholder placeholders[] = {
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
