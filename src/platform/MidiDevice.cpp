#include "platform/MidiDevice.h"

#include <QFileInfo>
#include <fluidsynth.h>

namespace quillora {

enum MidiError { Ok = 0, BadCommand = 274, NoFile = 275, NoDevice = 263, NotOpen = 263 + 1 };

bool parseOpenCommand(const QString& command, QString* path, QString* alias)
{
    const QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() != 4 || !words[0].startsWith(QLatin1String("open")) ||
        words[2] != QLatin1String("alias"))
        return false;
    const QString device = words[1];
    const qsizetype bang = device.indexOf(QLatin1Char('!'));
    if (words[0] != QLatin1String("open") || bang < 0 || device.left(bang) != QLatin1String("sequencer"))
        return false;
    *path = device.mid(bang + 1);
    *alias = words[3];
    return !path->isEmpty();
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
        engine->synth = new_fluid_synth(engine->settings);
        if (!engine->synth ||
            fluid_synth_sfload(engine->synth, font.toLocal8Bit().constData(), 1) == FLUID_FAILED)
            return NoDevice;
        engine->driver = new_fluid_audio_driver(engine->settings, engine->synth);
        if (!engine->driver)
            return NoDevice;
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
        return fluid_player_play(m_engine->player) == FLUID_OK ? Ok : NoDevice;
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

} // namespace quillora
