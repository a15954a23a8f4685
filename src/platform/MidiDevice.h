#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace quillora {

// The device's answers: 0 for success, otherwise what failed. An open says what was missing, so the
// user is told what to mend.
enum MidiError : int {
    MidiOk = 0,
    MidiNoDevice = 263,      // the playback library cannot be loaded or set up
    MidiNotOpen = 264,       // play, stop or close with nothing open under the name
    MidiBadCommand = 274,    // a command text the device does not take
    MidiNoFile = 275,        // the file is missing or holds no MIDI
    MidiNoSoundFont = 276,   // no General MIDI SoundFont can be loaded
    MidiNoAudioOutput = 277, // the desktop's audio output cannot be opened
};

// The MIDI playback service. It takes the four command texts of the music player:
//   "open sequencer!<path> alias <name>", "play <name>", "stop <name>", "close <name>"
// and answers each with an error code, 0 for success. The path is everything between "sequencer!" and
// the last " alias "; it may be wrapped in double quotes, as the player writes a path with blanks.
class MidiDevice
{
public:
    virtual ~MidiDevice() = default;
    virtual int send(const QString& command) = 0;
};

// Plays through FluidSynth with a General MIDI SoundFont on the desktop's audio output, or, given a
// file name, renders each played piece whole into that WAV file instead (as fast as it can be
// synthesised, with no audio output needed).
class FluidSynthMidiDevice final : public MidiDevice
{
public:
    FluidSynthMidiDevice();
    explicit FluidSynthMidiDevice(QString renderFile);
    ~FluidSynthMidiDevice() override;
    int send(const QString& command) override;
    static QString soundFontPath();
    // One of FluidSynth's own string settings ("audio.driver", "audio.alsa.device" ...), applied as each
    // piece opens; without any the desktop's default output plays.
    void setAudioSetting(const QString& name, const QString& value);

private:
    struct Engine;
    int renderToFile();

    std::unique_ptr<Engine> m_engine;
    QString m_renderFile;
    QList<std::pair<QByteArray, QByteArray>> m_audioSettings;
    QString m_alias;
    QString m_path;
};

// Records the commands; open succeeds when the named file exists (and openSucceeds is true), and
// otherwise answers MidiNoFile, or openFailure when the file is there.
class FakeMidiDevice final : public MidiDevice
{
public:
    int send(const QString& command) override;
    QStringList commands;
    bool openSucceeds = true;
    int openFailure = MidiNoFile;
    bool playing = false;
    QString openPath;
};

// Splits an open command; returns false when it is not one. Shared by the real and the fake device.
bool parseOpenCommand(const QString& command, QString* path, QString* alias);
// The open command for a file under an alias; a path with blanks goes in double quotes.
QString openCommand(const QString& path, const QString& alias);

} // namespace quillora
