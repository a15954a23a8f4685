#include "media/MusicPlayer.h"
#include "platform/Dialogs.h"
#include "platform/MidiDevice.h"

namespace quillora {

MusicPlayer::MusicPlayer(MidiDevice& device, Dialogs& dialogs, QString programFolder)
    : m_device(device), m_dialogs(dialogs), m_programFolder(std::move(programFolder))
{
}

const QString& MusicPlayer::alias()
{
    static const QString name = QStringLiteral("midi");
    return name;
}

QString MusicPlayer::pieceCommand(int piece) const
{
    // The whole path goes to the device, also when a folder name holds a blank.
    return openCommand(QStringLiteral("%1/mid/%2.mid").arg(m_programFolder).arg(piece), alias());
}

void MusicPlayer::stop()
{
    m_device.send(QStringLiteral("stop ") + alias());
    m_device.send(QStringLiteral("close ") + alias());
}

void MusicPlayer::start(int piece, const QString& openFailedHint)
{
    stop();
    if (m_device.send(pieceCommand(piece)) != 0)
        m_dialogs.message(openFailedHint);
    m_device.send(QStringLiteral("play ") + alias());
}

} // namespace quillora
