#pragma once
#include "context/HideMode.h"
#include "context/MainWindow.h"
#include "context/SignInMode.h"
#include "context/WindowRegistry.h"
#include "library/PictureStore.h"
#include "media/MusicPlayer.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/MidiDevice.h"
#include "platform/Screen.h"
#include "platform/SettingsBackend.h"
#include "platform/ShellOpen.h"
#include "platform/SingleInstance.h"
#include "store/DataLayout.h"
#include "store/DiaryVault.h"
#include "store/RecoveryFiles.h"
#include "store/TextSearch.h"

#include <QPointer>
#include <QString>
#include <memory>

namespace quillora {

class RichTextControl;
class PhraseLibrary;

// The platform services the program runs on: the real ones in the program, fakes in tests.
struct Services
{
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Screen> screen;
    std::unique_ptr<SettingsBackend> settings;
    std::unique_ptr<Dialogs> dialogs;
    std::unique_ptr<ShellOpen> shell;
    std::unique_ptr<MidiDevice> midi;
    std::unique_ptr<SingleInstance> singleInstance;

    static Services real();
    // Fakes for tests and snapshots; the settings live in an INI file in settingsDirectory.
    static Services fakes(const QString& settingsDirectory);
};

// The values every window shares for the whole run.
struct ProgramState
{
    SignInMode signInMode = SignInMode::None;
    QString anonymousFolder; // in anonymous mode, the chosen category's folder (absolute, ending in "/")
    QString userName;
    QString userPassword; // the stored password hash, never the password itself
    SearchWalk search;    // SearchPosition with the text and the entry it belongs to
    HideMode hideMode = HideMode::None;
    int characterIndex = 0;
    // Said once in the main window's status line at its load: what the start did to the diary's files.
    QString startNotice;
};

// Made once in main() and handed to every window: the program folder, the services, the shared values
// and the window registry. No other state of the run is global (docs/ARCHITECTURE.md names the few
// function-local caches).
class AppContext
{
public:
    AppContext(QString programFolder, Services services);
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    const QString& programFolder() const { return m_layout.programFolder(); }
    const DataLayout& layout() const { return m_layout; }

    Clock& clock() { return *m_services.clock; }
    Screen& screen() { return *m_services.screen; }
    SettingsBackend& settings() { return *m_services.settings; }
    Dialogs& dialogs() { return *m_services.dialogs; }
    ShellOpen& shell() { return *m_services.shell; }
    MidiDevice& midi() { return *m_services.midi; }
    SingleInstance& singleInstance() { return *m_services.singleInstance; }

    MusicPlayer& music() { return m_music; }
    // The copies of unsaved text that the writing windows keep, this run's and those ended runs left.
    RecoveryFiles& recoveryFiles() { return m_recoveryFiles; }
    // The encrypted diary of the user's tree: its key file, and its key once the sign-in opened it.
    DiaryVault& vault() { return m_vault; }
    // How the files of a tree are kept on disk: the user's tree through its vault, any other plain.
    const AtRestCodec* atRestOf(const QString& tree);
    ProgramState& state() { return m_state; }

    // Ends the program: the music stops, the event loop ends.
    void endProgram();
    PictureStore& pictures() { return m_pictures; }
    WindowRegistry& windows() { return m_windows; }

    // The diary body the tool windows write into: the window that shows the current entry says which
    // (the main window at its load). Null while no such window exists.
    RichTextControl* diaryBody() const;
    void setDiaryBody(RichTextControl* body);

    // The main diary window while it exists (it sets itself as it is made and clears itself as it
    // goes), else null. The windows that work with its entry reach it here, not by its class.
    MainWindow* mainWindow() const;
    void setMainWindow(MainWindow* window);

    // The browse window's phrase library, read from the compiled-in data on the first call and kept until
    // the program ends.
    const PhraseLibrary& phraseLibrary();
    bool phraseLibraryBuilt() const { return m_phrases != nullptr; }

private:
    DataLayout m_layout;
    Services m_services;
    ProgramState m_state;
    MusicPlayer m_music;
    DiaryVault m_vault; // before what writes through it
    PlainAtRest m_plain;
    RecoveryFiles m_recoveryFiles; // before the windows, which write their last copies as they go
    PictureStore m_pictures;
    QPointer<RichTextControl> m_diaryBody;
    MainWindow* m_mainWindow = nullptr;
    QPointer<QWidget> m_mainWidget; // the main window's widget: gone with it, whoever forgot to say so
    std::unique_ptr<PhraseLibrary> m_phrases;
    WindowRegistry m_windows; // last: its windows go first, while the services still exist
};

} // namespace quillora
