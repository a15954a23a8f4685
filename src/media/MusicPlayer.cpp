/*
 * Drives the MIDI device through text commands under the one alias. start stops and closes what
 * plays, opens the numbered file from the program folder's mid folder, and sends play; Dialogs
 * shows why an open failed. stop sends stop and then close.
 */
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

// With program folder "/opt/q" and piece 3, the path is "/opt/q/mid/3.mid", wrapped by openCommand
// with the alias.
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

QString MusicPlayer::openFailureText(int code, const QString& openFailedHint)
{
    // Only these three device codes get their own text; any other failure code shows the caller's
    // hint about the file.
    switch (code) {
    case MidiNoAudioOutput:
        return QStringLiteral("无法播放背景音乐：打不开电脑的声音输出（可能没有声卡，或声音服务没有运行）。");
    case MidiNoSoundFont:
        return QStringLiteral("无法播放背景音乐：找不到可用的 MIDI 音色库（SoundFont），请安装一个通用 MIDI "
                              "音色库，例如 timgm6mb-soundfont。");
    case MidiNoDevice:
        return QStringLiteral("无法播放背景音乐：MIDI 播放程序库（FluidSynth）无法载入。");
    default:
        return openFailedHint;
    }
}

void MusicPlayer::start(int piece, const QString& openFailedHint)
{
    // Stopping and closing first frees the alias for the new open.
    stop();
    // Piece 0 opens nothing, so the music stays stopped and only the hint is shown.
    if (piece == 0) {
        m_dialogs.message(openFailedHint);
        return;
    }
    if (const int code = m_device.send(pieceCommand(piece)); code != MidiOk)
        m_dialogs.message(openFailureText(code, openFailedHint));
    m_device.send(QStringLiteral("play ") + alias());
}

} // namespace quillora
