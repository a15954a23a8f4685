#pragma once
#include <QString>
#include <QStringList>
#include <memory>

namespace quillora {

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

private:
    struct Engine;
    int renderToFile();

    std::unique_ptr<Engine> m_engine;
    QString m_renderFile;
    QString m_alias;
    QString m_path;
};

// Records the commands; open succeeds when the named file exists (and openSucceeds is true).
class FakeMidiDevice final : public MidiDevice
{
public:
    int send(const QString& command) override;
    QStringList commands;
    bool openSucceeds = true;
    bool playing = false;
    QString openPath;
};

// Splits an open command; returns false when it is not one. Shared by the real and the fake device.
bool parseOpenCommand(const QString& command, QString* path, QString* alias);
// The open command for a file under an alias; a path with blanks goes in double quotes.
QString openCommand(const QString& path, const QString& alias);

} // namespace quillora
