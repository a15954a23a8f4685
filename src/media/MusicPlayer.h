#pragma once
#include <QString>

namespace quillora {

class Dialogs;
class MidiDevice;

// One piece at a time under the one device alias "midi": starting anywhere replaces what plays,
// stopping anywhere stops it. Nothing else is remembered.
class MusicPlayer
{
public:
    MusicPlayer(MidiDevice& device, Dialogs& dialogs, QString programFolder);

    // Stop, open <program folder>/mid/<n>.mid, show the hint when the open fails, play. Piece 0 is none
    // chosen: the music stops and the hint is shown, nothing is opened. The hint is about the file and
    // its folder; when the device itself cannot play (no audio output, no SoundFont, no synthesiser)
    // the message says that instead.
    void start(int piece, const QString& openFailedHint);
    // What the user is told when an open failed with the device's code.
    static QString openFailureText(int code, const QString& openFailedHint);
    void stop();
    QString pieceCommand(int piece) const; // the open command for piece n

    static const QString& alias();

private:
    MidiDevice& m_device;
    Dialogs& m_dialogs;
    QString m_programFolder;
};

} // namespace quillora
