/*
 * Carries out text commands of the forms "open sequencer!path alias name", "play name", "stop
 * name" and "close name", and returns a status code for each. FakeMidiDevice records every command
 * and keeps an open path and a playing flag for tests to read. FluidSynthMidiDevice plays through
 * FluidSynth, loaded at run time on the first open. An open builds one Engine holding settings,
 * synth, audio driver and player; play, stop and close act on it only under the alias it was
 * opened with, and close destroys it. With a render file set, no audio driver is made and play
 * writes the whole piece to a WAV file before it returns.
 */
#include "platform/MidiDevice.h"

#include <QFileInfo>

#include <algorithm>
#include <dlfcn.h>
#include <fluidsynth.h>

namespace quillora {

namespace {
// Short local names for the status codes that both devices' send() return.
constexpr int Ok = MidiOk;
constexpr int BadCommand = MidiBadCommand;
constexpr int NoFile = MidiNoFile;
constexpr int NoDevice = MidiNoDevice;
constexpr int NotOpen = MidiNotOpen;
} // namespace

// Example: `open sequencer!"/tmp/a b.mid" alias tune` gives path "/tmp/a b.mid" and alias "tune".
// On any failure it returns false and leaves *path and *alias as they were.
bool parseOpenCommand(const QString& command, QString* path, QString* alias)
{
    // The path may hold blanks: it runs from the device name to the last " alias ".
    static const QString prefix = QStringLiteral("open sequencer!");
    static const QString aliasWord = QStringLiteral(" alias ");
    if (!command.startsWith(prefix))
        return false;
    // The last " alias " is the one that counts, so a path that itself contains " alias " still
    // parses; -1, when the word is missing, fails the check below.
    const qsizetype at = command.lastIndexOf(aliasWord);
    if (at < prefix.size())
        return false;
    QString file = command.mid(prefix.size(), at - prefix.size());
    const QString name = command.mid(at + aliasWord.size());
    if (name.isEmpty() || name.contains(QLatin1Char(' ')))
        return false;
    // Quotes go only when both ends carry one; the size check keeps a lone `"` from counting as
    // both, and a single quote stays part of the path.
    if (file.size() >= 2 && file.startsWith(QLatin1Char('"')) && file.endsWith(QLatin1Char('"')))
        file = file.mid(1, file.size() - 2);
    if (file.isEmpty())
        return false;
    *path = file;
    *alias = name;
    return true;
}

// Builds the command that parseOpenCommand reads back. The path is quoted only when it holds
// whitespace: "/tmp/a b.mid" with "tune" becomes `open sequencer!"/tmp/a b.mid" alias tune`.
QString openCommand(const QString& path, const QString& alias)
{
    const bool blanks = std::any_of(path.begin(), path.end(), [](QChar c) { return c.isSpace(); });
    const QString file = blanks ? QLatin1Char('"') + path + QLatin1Char('"') : path;
    return QStringLiteral("open sequencer!%1 alias %2").arg(file, alias);
}

// The verb and the alias of "play midi", "stop midi", "close midi".
static bool parseSimple(const QString& command, QString* verb, QString* alias)
{
    // Runs of blanks are skipped, so "play  tune" is still two words. Anything other than exactly
    // two words fails; the verb itself is not checked here.
    const QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() != 2)
        return false;
    *verb = words[0];
    *alias = words[1];
    return true;
}

// Each command is recorded before it is checked, bad ones included. An open needs a real file;
// with openSucceeds false it returns openFailure after the parse and file checks. A later open
// replaces openPath. Play, stop and close ignore the alias, and an unknown verb returns Ok and
// changes nothing.
int FakeMidiDevice::send(const QString& command)
{
    commands << command;
    QString path, alias, verb;
    if (command.startsWith(QLatin1String("open"))) {
        if (!parseOpenCommand(command, &path, &alias))
            return BadCommand;
        if (!QFileInfo(path).isFile())
            return NoFile;
        if (!openSucceeds)
            return openFailure;
        openPath = path;
        return Ok;
    }
    if (!parseSimple(command, &verb, &alias))
        return BadCommand;
    if (verb == QLatin1String("play")) {
        if (openPath.isEmpty())
            return NotOpen;
        playing = true;
    } else if (verb == QLatin1String("stop")) {
        if (openPath.isEmpty())
            return NotOpen;
        playing = false;
    } else if (verb == QLatin1String("close")) {
        if (openPath.isEmpty())
            return NotOpen;
        openPath.clear();
        playing = false;
    }
    return Ok;
}

namespace {

// FluidSynth and the many sound libraries it brings are loaded when the first piece opens, not when
// the program starts: most sessions play no music, and the start does not wait for them.
struct FluidSynthLibrary
{
// Each name here becomes a pointer field of the function's own type and is looked up with dlsym,
// so a new function needs adding to this list only.
#define QUILLORA_FLUID_FUNCTIONS(X)                                                                          \
    X(delete_fluid_audio_driver)                                                                             \
    X(delete_fluid_file_renderer)                                                                            \
    X(delete_fluid_player)                                                                                   \
    X(delete_fluid_settings)                                                                                 \
    X(delete_fluid_synth)                                                                                    \
    X(fluid_file_renderer_process_block)                                                                     \
    X(fluid_is_midifile)                                                                                     \
    X(fluid_player_add)                                                                                      \
    X(fluid_player_get_status)                                                                               \
    X(fluid_player_play)                                                                                     \
    X(fluid_player_stop)                                                                                     \
    X(fluid_set_log_function)                                                                                \
    X(fluid_settings_getint)                                                                                 \
    X(fluid_settings_getnum)                                                                                 \
    X(fluid_settings_setint)                                                                                 \
    X(fluid_settings_setnum)                                                                                 \
    X(fluid_settings_setstr)                                                                                 \
    X(fluid_synth_all_notes_off)                                                                             \
    X(fluid_synth_sfload)                                                                                    \
    X(new_fluid_audio_driver)                                                                                \
    X(new_fluid_file_renderer)                                                                               \
    X(new_fluid_player)                                                                                      \
    X(new_fluid_settings)                                                                                    \
    X(new_fluid_synth)
#define QUILLORA_FLUID_POINTER(name) decltype(&::name) name = nullptr;
    QUILLORA_FLUID_FUNCTIONS(QUILLORA_FLUID_POINTER)
#undef QUILLORA_FLUID_POINTER
};

// The library's functions, or null when it cannot be loaded (no music then, as without a device).
const FluidSynthLibrary* fluidSynth()
{
    // The static lambda runs once, on the first call. Its result, null included, is kept for the
    // rest of the process, so a failed load is not retried. The handle is never closed, so the
    // pointers stay valid.
    static const FluidSynthLibrary* const loaded = []() -> const FluidSynthLibrary* {
        void* handle = ::dlopen(QUILLORA_FLUIDSYNTH_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return nullptr;
        static FluidSynthLibrary library;
        // One missing symbol makes the whole library null, so callers never check single pointers.
        bool complete = true;
#define QUILLORA_FLUID_LOOKUP(name)                                                                          \
    library.name = reinterpret_cast<decltype(&::name)>(::dlsym(handle, #name));                              \
    complete = complete && library.name;
        QUILLORA_FLUID_FUNCTIONS(QUILLORA_FLUID_LOOKUP)
#undef QUILLORA_FLUID_LOOKUP
        return complete ? &library : nullptr;
    }();
    return loaded;
}

} // namespace

// Each pointer stays null until its object is made, so an engine dropped half-built by a failed
// open frees only what exists. The destructor frees in reverse order of creation: the player and
// driver go before the synth they use, and the settings go last.
struct FluidSynthMidiDevice::Engine
{
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;

    ~Engine()
    {
        // Not null: an Engine is made only after the library has loaded.
        const FluidSynthLibrary* fs = fluidSynth();
        if (player) {
            fs->fluid_player_stop(player);
            fs->delete_fluid_player(player);
        }
        if (driver)
            fs->delete_fluid_audio_driver(driver);
        if (synth)
            fs->delete_fluid_synth(synth);
        if (settings)
            fs->delete_fluid_settings(settings);
    }
};

FluidSynthMidiDevice::FluidSynthMidiDevice() = default;
// A non-empty renderFile sends the sound to that file instead of to an audio device.
FluidSynthMidiDevice::FluidSynthMidiDevice(QString renderFile) : m_renderFile(std::move(renderFile)) {}
FluidSynthMidiDevice::~FluidSynthMidiDevice() = default;

// Returns the first of three fixed paths that exists, checked in order; it is empty when none
// does, which open reports as MidiNoSoundFont.
QString FluidSynthMidiDevice::soundFontPath()
{
    for (const char* candidate :
         {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
          "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
        if (QFileInfo(QString::fromLatin1(candidate)).isFile())
            return QString::fromLatin1(candidate);
    }
    return {};
}

void FluidSynthMidiDevice::setAudioSetting(const QString& name, const QString& value)
{
    // Names are kept as Latin-1 and values in the local 8-bit encoding, the form
    // fluid_settings_setstr takes.
    m_audioSettings.append({name.toLatin1(), value.toLocal8Bit()});
}

// The checks run in order: parse, one open engine at a time, file exists, library loads, file is
// MIDI, a sound font is found. Any return after the engine is made drops the unique_ptr and frees
// what was built.
int FluidSynthMidiDevice::send(const QString& command)
{
    QString path, alias, verb;
    if (command.startsWith(QLatin1String("open"))) {
        if (!parseOpenCommand(command, &path, &alias))
            return BadCommand;
        if (m_engine)
            return BadCommand; // the alias is taken until it is closed
        if (!QFileInfo(path).isFile())
            return NoFile;
        const FluidSynthLibrary* fs = fluidSynth();
        if (!fs)
            return NoDevice;
        // An existing file that FluidSynth does not take as MIDI is reported as NoFile.
        if (fs->fluid_is_midifile(path.toLocal8Bit().constData()) == 0)
            return NoFile;
        const QString font = soundFontPath();
        if (font.isEmpty())
            return MidiNoSoundFont;
        auto engine = std::make_unique<Engine>();
        // A null function makes the warning, info and debug levels print nothing.
        fs->fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fs->fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fs->fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
        engine->settings = fs->new_fluid_settings();
        // The pieces are mixed to peak near -17 dBFS at FluidSynth's default gain of 0.2, which sounds faint
        // beside other programs; 0.6 brings them to about -8 dBFS without clipping.
        fs->fluid_settings_setnum(engine->settings, "synth.gain", 0.6);
        const bool toFile = !m_renderFile.isEmpty();
        if (toFile) {
            // The player follows the rendered samples rather than the wall clock, so a piece renders as
            // fast as it can be synthesised.
            fs->fluid_settings_setstr(engine->settings, "player.timing-source", "sample");
            fs->fluid_settings_setint(engine->settings, "synth.lock-memory", 0);
            fs->fluid_settings_setstr(engine->settings, "audio.file.name",
                                      m_renderFile.toLocal8Bit().constData());
            fs->fluid_settings_setstr(engine->settings, "audio.file.type", "wav");
        }
        // Applied after the program's own values so they can replace them, and before
        // new_fluid_synth, which reads the settings when the synth is made.
        for (const auto& [name, value] : std::as_const(m_audioSettings))
            fs->fluid_settings_setstr(engine->settings, name.constData(), value.constData());
        engine->synth = fs->new_fluid_synth(engine->settings);
        if (!engine->synth)
            return NoDevice;
        if (fs->fluid_synth_sfload(engine->synth, font.toLocal8Bit().constData(), 1) == FLUID_FAILED)
            return MidiNoSoundFont;
        // With a render file there is no audio driver; renderToFile pulls the samples itself.
        if (!toFile) {
            engine->driver = fs->new_fluid_audio_driver(engine->settings, engine->synth);
            if (!engine->driver)
                return MidiNoAudioOutput;
        }
        engine->player = fs->new_fluid_player(engine->synth);
        if (!engine->player ||
            fs->fluid_player_add(engine->player, path.toLocal8Bit().constData()) != FLUID_OK)
            return NoFile;
        m_engine = std::move(engine);
        m_alias = alias;
        m_path = path;
        return Ok;
    }
    if (!parseSimple(command, &verb, &alias))
        return BadCommand;
    // No engine, or an alias other than the open one, gives NotOpen.
    if (!m_engine || alias != m_alias)
        return NotOpen;
    const FluidSynthLibrary* fs = fluidSynth(); // loaded: the engine was made with it
    if (verb == QLatin1String("play")) {
        // A play always starts from the beginning: rebuild the player on the same file.
        fs->fluid_player_stop(m_engine->player);
        fs->delete_fluid_player(m_engine->player);
        // Channel -1 silences every channel, so no note from the old player keeps sounding.
        fs->fluid_synth_all_notes_off(m_engine->synth, -1);
        m_engine->player = fs->new_fluid_player(m_engine->synth);
        fs->fluid_player_add(m_engine->player, m_path.toLocal8Bit().constData());
        if (fs->fluid_player_play(m_engine->player) != FLUID_OK)
            return NoDevice;
        // In render mode play blocks until the whole piece is written.
        return m_renderFile.isEmpty() ? Ok : renderToFile();
    }
    if (verb == QLatin1String("stop")) {
        fs->fluid_player_stop(m_engine->player);
        fs->fluid_synth_all_notes_off(m_engine->synth, -1);
        return Ok;
    }
    if (verb == QLatin1String("close")) {
        // The reset frees the engine through its destructor, and the cleared alias lets a new open
        // succeed.
        m_engine.reset();
        m_alias.clear();
        m_path.clear();
        return Ok;
    }
    // An unknown two-word verb under the open alias gives BadCommand.
    return BadCommand;
}

// Each pass of the loop renders one block of period samples while the player reports that it is
// playing. Hitting the block bound or a failed block gives NoDevice, and the renderer is deleted
// either way.
int FluidSynthMidiDevice::renderToFile()
{
    const FluidSynthLibrary* fs = fluidSynth();
    fluid_file_renderer_t* renderer = fs->new_fluid_file_renderer(m_engine->synth);
    if (!renderer)
        return NoDevice;
    // A piece is a few minutes at most; the bound keeps a file that never ends from filling the disk.
    double rate = 44100;
    fs->fluid_settings_getnum(m_engine->settings, "synth.sample-rate", &rate);
    int period = 64;
    fs->fluid_settings_getint(m_engine->settings, "audio.period-size", &period);
    // At 44100 Hz with 64-sample periods: 44100 * 1800 / 64 = 1240312 blocks, thirty minutes of
    // sound.
    const long maxBlocks = long(rate * 30 * 60 / period);
    int result = Ok;
    for (long block = 0; fs->fluid_player_get_status(m_engine->player) == FLUID_PLAYER_PLAYING; ++block) {
        if (block == maxBlocks || fs->fluid_file_renderer_process_block(renderer) != FLUID_OK) {
            result = NoDevice;
            break;
        }
    }
    fs->delete_fluid_file_renderer(renderer); // closes the file
    return result;
}

} // namespace quillora
