#include "platform/MidiDevice.h"

#include <QFileInfo>

#include <algorithm>
#include <fluidsynth.h>

namespace quillora {

enum MidiError { Ok = 0, BadCommand = 274, NoFile = 275, NoDevice = 263, NotOpen = 263 + 1 };

bool parseOpenCommand(const QString& command, QString* path, QString* alias)
{
    // The path may hold blanks: it runs from the device name to the last " alias ".
    static const QString prefix = QStringLiteral("open sequencer!");
    static const QString aliasWord = QStringLiteral(" alias ");
    if (!command.startsWith(prefix))
        return false;
    const qsizetype at = command.lastIndexOf(aliasWord);
    if (at < prefix.size())
        return false;
    QString file = command.mid(prefix.size(), at - prefix.size());
    const QString name = command.mid(at + aliasWord.size());
    if (name.isEmpty() || name.contains(QLatin1Char(' ')))
        return false;
    if (file.size() >= 2 && file.startsWith(QLatin1Char('"')) && file.endsWith(QLatin1Char('"')))
        file = file.mid(1, file.size() - 2);
    if (file.isEmpty())
        return false;
    *path = file;
    *alias = name;
    return true;
}

QString openCommand(const QString& path, const QString& alias)
{
    const bool blanks = std::any_of(path.begin(), path.end(), [](QChar c) { return c.isSpace(); });
    const QString file = blanks ? QLatin1Char('"') + path + QLatin1Char('"') : path;
    return QStringLiteral("open sequencer!%1 alias %2").arg(file, alias);
}

// The verb and the alias of "play midi", "stop midi", "close midi".
static bool parseSimple(const QString& command, QString* verb, QString* alias)
{
    const QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() != 2)
        return false;
    *verb = words[0];
    *alias = words[1];
    return true;
}

int FakeMidiDevice::send(const QString& command)
{
    commands << command;
    QString path, alias, verb;
    if (command.startsWith(QLatin1String("open"))) {
        if (!parseOpenCommand(command, &path, &alias))
            return BadCommand;
        if (!openSucceeds || !QFileInfo(path).isFile())
            return NoFile;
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

struct FluidSynthMidiDevice::Engine
{
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;

    ~Engine()
    {
        if (player) {
            fluid_player_stop(player);
            delete_fluid_player(player);
        }
        if (driver)
            delete_fluid_audio_driver(driver);
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }
};

FluidSynthMidiDevice::FluidSynthMidiDevice() = default;
FluidSynthMidiDevice::FluidSynthMidiDevice(QString renderFile) : m_renderFile(std::move(renderFile)) {}
FluidSynthMidiDevice::~FluidSynthMidiDevice() = default;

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

int FluidSynthMidiDevice::send(const QString& command)
{
    QString path, alias, verb;
    if (command.startsWith(QLatin1String("open"))) {
        if (!parseOpenCommand(command, &path, &alias))
            return BadCommand;
        if (m_engine)
            return BadCommand; // the alias is taken until it is closed
        if (!QFileInfo(path).isFile() || fluid_is_midifile(path.toLocal8Bit().constData()) == 0)
            return NoFile;
        const QString font = soundFontPath();
        if (font.isEmpty())
            return NoDevice;
        auto engine = std::make_unique<Engine>();
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
        engine->settings = new_fluid_settings();
        // The pieces are mixed to peak near -17 dBFS at FluidSynth's default gain of 0.2, which sounds faint
        // beside other programs; 0.6 brings them to about -8 dBFS without clipping.
        fluid_settings_setnum(engine->settings, "synth.gain", 0.6);
        const bool toFile = !m_renderFile.isEmpty();
        if (toFile) {
            // The player follows the rendered samples rather than the wall clock, so a piece renders as
            // fast as it can be synthesised.
            fluid_settings_setstr(engine->settings, "player.timing-source", "sample");
            fluid_settings_setint(engine->settings, "synth.lock-memory", 0);
            fluid_settings_setstr(engine->settings, "audio.file.name",
                                  m_renderFile.toLocal8Bit().constData());
            fluid_settings_setstr(engine->settings, "audio.file.type", "wav");
        }
        engine->synth = new_fluid_synth(engine->settings);
        if (!engine->synth ||
            fluid_synth_sfload(engine->synth, font.toLocal8Bit().constData(), 1) == FLUID_FAILED)
            return NoDevice;
        if (!toFile) {
            engine->driver = new_fluid_audio_driver(engine->settings, engine->synth);
            if (!engine->driver)
                return NoDevice; // no audio output
        }
        engine->player = new_fluid_player(engine->synth);
        if (!engine->player || fluid_player_add(engine->player, path.toLocal8Bit().constData()) != FLUID_OK)
            return NoFile;
        m_engine = std::move(engine);
        m_alias = alias;
        m_path = path;
        return Ok;
    }
    if (!parseSimple(command, &verb, &alias))
        return BadCommand;
    if (!m_engine || alias != m_alias)
        return NotOpen;
    if (verb == QLatin1String("play")) {
        // A play always starts from the beginning: rebuild the player on the same file.
        fluid_player_stop(m_engine->player);
        delete_fluid_player(m_engine->player);
        fluid_synth_all_notes_off(m_engine->synth, -1);
        m_engine->player = new_fluid_player(m_engine->synth);
        fluid_player_add(m_engine->player, m_path.toLocal8Bit().constData());
        if (fluid_player_play(m_engine->player) != FLUID_OK)
            return NoDevice;
        return m_renderFile.isEmpty() ? Ok : renderToFile();
    }
    if (verb == QLatin1String("stop")) {
        fluid_player_stop(m_engine->player);
        fluid_synth_all_notes_off(m_engine->synth, -1);
        return Ok;
    }
    if (verb == QLatin1String("close")) {
        m_engine.reset();
        m_alias.clear();
        m_path.clear();
        return Ok;
    }
    return BadCommand;
}

int FluidSynthMidiDevice::renderToFile()
{
    fluid_file_renderer_t* renderer = new_fluid_file_renderer(m_engine->synth);
    if (!renderer)
        return NoDevice;
    // A piece is a few minutes at most; the bound keeps a file that never ends from filling the disk.
    double rate = 44100;
    fluid_settings_getnum(m_engine->settings, "synth.sample-rate", &rate);
    int period = 64;
    fluid_settings_getint(m_engine->settings, "audio.period-size", &period);
    const long maxBlocks = long(rate * 30 * 60 / period);
    int result = Ok;
    for (long block = 0; fluid_player_get_status(m_engine->player) == FLUID_PLAYER_PLAYING; ++block) {
        if (block == maxBlocks || fluid_file_renderer_process_block(renderer) != FLUID_OK) {
            result = NoDevice;
            break;
        }
    }
    delete_fluid_file_renderer(renderer); // closes the file
    return result;
}

} // namespace quillora
