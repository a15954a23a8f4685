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

    // Stop, open <program folder>/mid/<n>.mid, show the hint when the open fails, play.
    void start(int piece, const QString& openFailedHint);
    void stop();
    QString pieceCommand(int piece) const; // the open command for piece n

    static const QString& alias();

private:
    MidiDevice& m_device;
    Dialogs& m_dialogs;
    QString m_programFolder;
};

} // namespace quillora
