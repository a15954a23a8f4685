/*
 * Fills the window registry with one factory per window class. Each factory takes the AppContext
 * and returns the new window as a QWidget, and it is built only when the registry calls it. Most
 * factories just construct their window. The help window and the main form are given values or
 * panels built from the settings at that moment, so a settings change reaches the next window
 * made, not one already open.
 */
#include "app/WindowCatalog.h"
#include "app/PasswordPanel.h"
#include "app/SettingsStore.h"
#include "app/SignInWindow.h"
#include "context/AppContext.h"
#include "ui/anonymous/AnonymousChooser.h"
#include "ui/anonymous/AnonymousSideWindows.h"
#include "ui/anonymous/DefaultStyleEditor.h"
#include "ui/anonymous/nimy1frm.h"
#include "ui/diary/DiaryCalendarWindow.h"
#include "ui/diary/DiarySearchWindow.h"
#include "ui/editors/FontBarEditor.h"
#include "ui/editors/TransparentEditor.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/VIEWb.h"
#include "ui/main/CharacterWindow.h"
#include "ui/main/Form1.h"
#include "ui/main/WebSearchPanel.h"
#include "ui/panels/BYpicform.h"
#include "ui/panels/ClockFrm.h"
#include "ui/panels/ZYWpicFORM.h"
#include "ui/panels/timeFHOW.h"

namespace quillora {

QWidget* makeWebSearchPanel(AppContext& ctx, QWidget* form)
{
    // A fresh store over the backend each time a panel is made, so the panel gets the addresses as
    // they are now.
    const SettingsStore settings(ctx.settings());
    WebSearchAddresses addresses;
    addresses.searchPage = settings.makerSearchPage();
    const QStringList engines = settings.searchEngineAddresses();
    // engines has a fixed number of slots, and QStringList::value gives an empty address past the
    // list's end. Fewer stored addresses leave the last slots empty, and extra ones are dropped.
    // With three stored addresses, every slot from index 3 on stays empty.
    for (size_t i = 0; i < addresses.engines.size(); ++i)
        addresses.engines[i] = engines.value(qsizetype(i));
    return new WebSearchPanel(form, ctx.pictures(), ctx.shell(), addresses);
}

void registerAllWindows(WindowRegistry& registry)
{
    registry.registerWindow<SignInWindow>([](AppContext& ctx) -> QWidget* { return new SignInWindow(ctx); });
    registry.registerWindow<HelpWindow>([](AppContext& ctx) -> QWidget* {
        const SettingsStore settings(ctx.settings());
        // The initial name and password are copied into the help window when it is made.
        const Credentials initial = settings.initialCredentials();
        return new HelpWindow(ctx, HelpSettings{initial.name, initial.password, settings.productPage(),
                                                settings.downloadPage()});
    });
    registry.registerWindow<Form1>([](AppContext& ctx) -> QWidget* {
        // Both panels are made with the form and handed to it before the factory returns it.
        auto* form = new Form1(ctx);
        form->setPasswordPanel(makePasswordPanel(ctx, form));
        form->setToolPanel(Form1::ToolPanel::WebSearch, makeWebSearchPanel(ctx, form));
        return form;
    });
    registry.registerWindow<BYpicform>([](AppContext& ctx) -> QWidget* { return new BYpicform(ctx); });
    registry.registerWindow<ZYWpicFORM>([](AppContext& ctx) -> QWidget* { return new ZYWpicFORM(ctx); });
    registry.registerWindow<VIEWb>([](AppContext& ctx) -> QWidget* { return new VIEWb(ctx); });
    registry.registerWindow<ClockFrm>([](AppContext& ctx) -> QWidget* { return new ClockFrm(ctx); });
    registry.registerWindow<timeFHOW>([](AppContext& ctx) -> QWidget* { return new timeFHOW(ctx); });
    registry.registerWindow<FontBarEditor>(
        [](AppContext& ctx) -> QWidget* { return new FontBarEditor(ctx); });
    registry.registerWindow<TransparentEditor>(
        [](AppContext& ctx) -> QWidget* { return new TransparentEditor(ctx); });
    registry.registerWindow<CharacterWindow>(
        [](AppContext& ctx) -> QWidget* { return new CharacterWindow(ctx); });
    registry.registerWindow<FrameStoreWindow>(
        [](AppContext& ctx) -> QWidget* { return new FrameStoreWindow(ctx); });
    registry.registerWindow<AnonymousChooser>(
        [](AppContext& ctx) -> QWidget* { return new AnonymousChooser(ctx); });
    registry.registerWindow<DefaultStyleEditor>(
        [](AppContext& ctx) -> QWidget* { return new DefaultStyleEditor(ctx); });
    registry.registerWindow<AntiqueStyleEditor>(
        [](AppContext& ctx) -> QWidget* { return new AntiqueStyleEditor(ctx); });
    // The anonymous mode's side windows are registered with the same registry by their own
    // module's function.
    anonymous::registerSideWindows(registry);
    registry.registerWindow<DiarySearchWindow>(
        [](AppContext& ctx) -> QWidget* { return new DiarySearchWindow(ctx); });
    registry.registerWindow<DiaryCalendarWindow>(
        [](AppContext& ctx) -> QWidget* { return new DiaryCalendarWindow(ctx); });
}

} // namespace quillora
