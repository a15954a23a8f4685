/*
 * Builds the platform services, real or fake, and the context every window shares. It wires the
 * diary vault into the recovery files and makes the phrase library on first use. The main window
 * and the diary body are held through guarded pointers, so a window deleted without clearing
 * itself reads as null here.
 */
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "store/Categories.h"

#include "library/PhraseLibrary.h"

#include <QCoreApplication>

namespace quillora {

Services Services::real()
{
    Services s;
    s.clock = std::make_unique<SystemClock>();
    s.screen = std::make_unique<SystemScreen>();
    s.settings = std::make_unique<IniSettingsBackend>();
    s.dialogs = std::make_unique<QtDialogs>();
    s.shell = std::make_unique<DesktopShellOpen>();
    s.midi = std::make_unique<FluidSynthMidiDevice>();
    s.singleInstance = std::make_unique<LocalSocketSingleInstance>(LocalSocketSingleInstance::defaultName());
    return s;
}

Services Services::fakes(const QString& settingsDirectory)
{
    Services s;
    s.clock = std::make_unique<FakeClock>();
    s.screen = std::make_unique<FakeScreen>();
    s.settings = std::make_unique<IniSettingsBackend>(settingsDirectory);
    s.dialogs = std::make_unique<FakeDialogs>();
    s.shell = std::make_unique<FakeShellOpen>();
    s.midi = std::make_unique<FakeMidiDevice>();
    s.singleInstance = std::make_unique<FakeSingleInstance>();
    return s;
}

// Members are made in the header's declaration order. The music player, vault and recovery files
// can therefore use the layout and services, and the registry, made last, can be handed this
// context.
AppContext::AppContext(QString programFolder, Services services)
    : m_layout(std::move(programFolder)), m_services(std::move(services)),
      m_music(*m_services.midi, *m_services.dialogs, m_layout.programFolder()),
      m_vault(DiaryVault::keyFileOf(m_layout, UserTree)), m_recoveryFiles(m_layout.dataRoot()),
      m_windows(*this)
{
    // From here on the recovery files are kept on disk through the vault.
    m_recoveryFiles.setCodec(&m_vault);
}

const AtRestCodec* AppContext::atRestOf(const QString& tree)
{
    if (tree == UserTree)
        return &m_vault;
    return &m_plain;
}

void AppContext::endProgram()
{
    m_music.stop();
    QCoreApplication::quit();
}

const PhraseLibrary& AppContext::phraseLibrary()
{
    if (!m_phrases)
        m_phrases = std::make_unique<PhraseLibrary>(PhraseTexts::compiledIn());
    return *m_phrases;
}

AppContext::~AppContext()
{
    // The windows are unloaded in the body, while every member still exists and before any
    // member's destructor runs.
    m_windows.unloadAll();
}

RichTextControl* AppContext::diaryBody() const
{
    return m_diaryBody.data();
}

void AppContext::setDiaryBody(RichTextControl* body)
{
    m_diaryBody = body;
}

MainWindow* AppContext::mainWindow() const
{
    // m_mainWindow alone could dangle. The guarded widget turns null when the widget is destroyed,
    // and the answer is then null.
    return m_mainWidget ? m_mainWindow : nullptr;
}

void AppContext::setMainWindow(MainWindow* window)
{
    m_mainWindow = window;
    m_mainWidget = window ? window->widget() : nullptr;
}

} // namespace quillora
