#pragma once
#include <QString>
#include <QStringList>
#include <memory>

namespace quillora {

// The MIDI playback service. It takes the four command texts of the music player:
//   "open sequencer!<path> alias <name>", "play <name>", "stop <name>", "close <name>"
// and answers each with an error code, 0 for success. Commands are split at spaces, so a path
// with a space in it does not open.
class MidiDevice
{
public:
    virtual ~MidiDevice() = default;
    virtual int send(const QString& command) = 0;
};

// Plays through FluidSynth with a General MIDI SoundFont on the desktop's audio output.
class FluidSynthMidiDevice final : public MidiDevice
{
public:
    FluidSynthMidiDevice();
    ~FluidSynthMidiDevice() override;
    int send(const QString& command) override;
    static QString soundFontPath();

private:
    struct Engine;
    std::unique_ptr<Engine> m_engine;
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

} // namespace quillora
