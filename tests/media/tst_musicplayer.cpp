// The music player with the real synthesiser: a piece from a program folder whose path holds a blank
// opens without the hint and renders through FluidSynth into a WAV file that holds music.
#include "media/MusicPlayer.h"
#include "platform/Dialogs.h"
#include "platform/MidiDevice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>

using namespace quillora;

namespace {

const QString Hint = QStringLiteral("the hint");

// A program folder below a folder whose name holds a blank, with one piece copied from the build.
QString programFolderWithBlank(const QTemporaryDir& dir, int piece)
{
    const QString folder = dir.filePath(QStringLiteral("my diary"));
    if (!QDir().mkpath(folder + QStringLiteral("/mid")))
        return {};
    const QString from = QStringLiteral(QUILLORA_MIDI_DIR "/%1.mid").arg(piece);
    if (!QFile::copy(from, QStringLiteral("%1/mid/%2.mid").arg(folder).arg(piece)))
        return {};
    return folder;
}

struct Loudness
{
    bool wav = false;
    int channels = 0;
    double seconds = 0;
    int peak = 0;
    double rms = 0;
};

// Reads a 16-bit PCM WAV file and measures its samples.
Loudness measureWav(const QString& path)
{
    Loudness l;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return l;
    const QByteArray bytes = f.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return l;
    int rate = 0;
    int bits = 0;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = qsizetype(qFromLittleEndian<quint32>(bytes.constData() + at + 4));
        const char* body = bytes.constData() + at + 8;
        if (id == "fmt " && size >= 16) {
            l.channels = qFromLittleEndian<quint16>(body + 2);
            rate = int(qFromLittleEndian<quint32>(body + 4));
            bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data" && bits == 16 && l.channels > 0 && rate > 0) {
            const qsizetype count = std::min(size, bytes.size() - at - 8) / 2;
            double sum = 0;
            for (qsizetype i = 0; i < count; ++i) {
                const int v = qFromLittleEndian<qint16>(body + 2 * i);
                l.peak = std::max(l.peak, std::abs(v));
                sum += double(v) * v;
            }
            l.rms = count ? std::sqrt(sum / double(count)) : 0;
            l.seconds = double(count) / l.channels / rate;
            l.wav = true;
        }
        at += 8 + size + (size & 1);
    }
    return l;
}

} // namespace

class MusicPlayerTest : public QObject
{
    Q_OBJECT
private slots:
    void aBlankInTheProgramFolderStillOpens()
    {
        QTemporaryDir dir;
        const QString folder = programFolderWithBlank(dir, 12);
        QVERIFY(!folder.isEmpty());
        FakeMidiDevice device;
        FakeDialogs dialogs;
        MusicPlayer player(device, dialogs, folder);
        player.start(12, Hint);
        QCOMPARE(device.commands,
                 (QStringList{QStringLiteral("stop midi"), QStringLiteral("close midi"),
                              QStringLiteral("open sequencer!\"%1/mid/12.mid\" alias midi").arg(folder),
                              QStringLiteral("play midi")}));
        QCOMPARE(device.openPath, folder + QStringLiteral("/mid/12.mid"));
        QVERIFY(device.playing);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void pieceRendersThroughFluidSynthIntoAWavFile()
    {
        QVERIFY2(!FluidSynthMidiDevice::soundFontPath().isEmpty(), "no General MIDI SoundFont installed");
        QTemporaryDir dir;
        const QString folder = programFolderWithBlank(dir, 12);
        QVERIFY(!folder.isEmpty());
        const QString wav = dir.filePath(QStringLiteral("out put.wav"));
        FluidSynthMidiDevice device(wav);
        FakeDialogs dialogs;
        MusicPlayer player(device, dialogs, folder);
        player.start(12, Hint);
        QVERIFY(dialogs.messages.isEmpty());
        player.stop();

        const Loudness l = measureWav(wav);
        QVERIFY(l.wav);
        QCOMPARE(l.channels, 2);
        // Every piece lasts at least half a minute; it is music, not a click or silence.
        QVERIFY2(l.seconds >= 30, qPrintable(QString::number(l.seconds)));
        QVERIFY2(l.peak > 3000, qPrintable(QString::number(l.peak)));
        QVERIFY2(l.rms > 300, qPrintable(QString::number(l.rms)));
    }

    // An audio output that cannot be opened fails the open, and the user is told so, not pointed at the
    // folder's name.
    void aMissingAudioOutputIsSaid()
    {
        QVERIFY2(!FluidSynthMidiDevice::soundFontPath().isEmpty(), "no General MIDI SoundFont installed");
        QTemporaryDir dir;
        const QString folder = programFolderWithBlank(dir, 12);
        QVERIFY(!folder.isEmpty());
        FluidSynthMidiDevice device;
        device.setAudioSetting(QStringLiteral("audio.driver"), QStringLiteral("alsa"));
        device.setAudioSetting(QStringLiteral("audio.alsa.device"), QStringLiteral("hw:97,0"));
        FakeDialogs dialogs;
        MusicPlayer player(device, dialogs, folder);
        player.start(12, Hint);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, MusicPlayer::openFailureText(MidiNoAudioOutput, Hint));
        QVERIFY(dialogs.messages[0].text.contains(QStringLiteral("声音输出")));
        player.stop();
    }

    // Without the file the open really fails: the hint, and the play that follows changes nothing.
    void aMissingPieceShowsTheHintOnce()
    {
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("never.wav"));
        FluidSynthMidiDevice device(wav);
        FakeDialogs dialogs;
        MusicPlayer player(device, dialogs, dir.path());
        player.start(3, Hint);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, Hint);
        QVERIFY(!QFile::exists(wav));
        player.stop();
        QCOMPARE(dialogs.messages.size(), 1);
    }
};

QTEST_GUILESS_MAIN(MusicPlayerTest)
#include "tst_musicplayer.moc"
