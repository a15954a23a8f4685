// The background pieces as a player meets them: well-formed files of real length, several voices,
// all different, and FluidSynth turns each into sound.
#include "Smf.h"

#include <QFile>
#include <QTest>

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

using namespace quillora;

namespace {

constexpr int PieceCount = 16;
// Zero-based channel index, the General MIDI percussion channel. Notes on it need no program and
// are left out of the closing-key check.
constexpr int DrumChannel = 9;

QString piecePath(int n)
{
    return QStringLiteral(QUILLORA_MIDI_DIR "/%1.mid").arg(n);
}

// Returns an empty vector when the file cannot be opened. Callers treat empty as a missing piece.
std::vector<uint8_t> readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = f.readAll();
    return {data.begin(), data.end()};
}

std::vector<uint8_t> hex(const char* text)
{
    const QByteArray raw = QByteArray::fromHex(QByteArray(text).replace(' ', ""));
    return {raw.begin(), raw.end()};
}

// A format 0 file, 96 ticks a quarter, around one track body given in hex.
std::vector<uint8_t> oneTrack(const char* bodyHex)
{
    const std::vector<uint8_t> body = hex(bodyHex);
    // Header: MThd, length 6, format 0, one track, division 0x0060 = 96 ticks a quarter. Then the
    // MTrk tag, whose length is appended next.
    std::vector<uint8_t> out = hex("4D546864 00000006 0000 0001 0060 4D54726B");
    const auto n = uint32_t(body.size());
    // The chunk length is written big-endian. A body of "00 FF2F00" is 4 bytes, giving 00 00 00
    // 04.
    out.insert(out.end(), {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Pitch class of the key a key signature names as its home note.
int tonicOf(int sharps, bool minor)
{
    // Each sharp moves the major key up a fifth, seven semitones, and negative counts stand for
    // flats; the outer modulo keeps the result non-negative. For example, 2 sharps gives 14 % 12 =
    // 2, and -3 gives -21 % 12 = -9, then 3. A minor key's home note is nine semitones above its
    // major's, so 0 sharps minor gives 9.
    const int major = ((sharps * 7) % 12 + 12) % 12;
    return minor ? (major + 9) % 12 : major;
}

// What one rendering measured. The defaults mean nothing was played.
struct Rendered
{
    bool finished = false;
    double seconds = 0;       // until the player stopped, last release tails included
    double secondsToEnd = -1; // until the player's tick reached the given end tick
    // Largest absolute sample of either channel.
    int peak = 0;
    // Fraction of frames in which the louder channel reached full scale.
    double clippedShare = 0;
    std::vector<double> rmsPerSecond; // the louder channel, one value per second of audio
};

// Plays a file through FluidSynth into memory, the player clocked by the rendered samples so no
// audio driver and no waiting are needed.
Rendered renderWithFluidSynth(const QString& path, uint32_t endTick, double limitSeconds)
{
    // 22050 / 441 = 50 blocks a second exactly. That is what lets inSecond land exactly on rate at
    // each second boundary.
    constexpr int rate = 22050;
    constexpr int block = 441;
    Rendered r;
    // Declared settings, synth, player, so they are destroyed player, synth, settings. Each is
    // released before the object it was made from.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings(new_fluid_settings(),
                                                                            delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", rate);
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth(new_fluid_synth(settings.get()),
                                                                   delete_fluid_synth);
    // A failed SoundFont load or player start returns r with finished false. The test then reports
    // that the player did not come to the end.
    if (fluid_synth_sfload(synth.get(), QUILLORA_SOUNDFONT, 1) == FLUID_FAILED)
        return r;
    std::unique_ptr<fluid_player_t, void (*)(fluid_player_t*)> player(new_fluid_player(synth.get()),
                                                                      delete_fluid_player);
    if (fluid_player_add(player.get(), path.toLocal8Bit().constData()) != FLUID_OK ||
        fluid_player_play(player.get()) != FLUID_OK)
        return r;

    std::vector<int16_t> left(block), right(block);
    double sumSquares = 0;
    int inSecond = 0;
    long frames = 0;
    long clipped = 0;
    // Stops when the player is no longer playing or when limitSeconds of audio have been rendered,
    // whichever comes first.
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING && frames < limitSeconds * rate) {
        // Left and right go to separate buffers, each at offset 0 with stride 1.
        fluid_synth_write_s16(synth.get(), block, left.data(), 0, 1, right.data(), 0, 1);
        for (int i = 0; i < block; ++i) {
            const int l = left[i], rr = right[i];
            const int loud = std::max(std::abs(l), std::abs(rr));
            r.peak = std::max(r.peak, loud);
            // Counts a frame as clipped when either channel is at 32767 in magnitude or beyond.
            // -32768 also counts.
            clipped += loud >= 32767;
            sumSquares += double(std::max(l * l, rr * rr));
        }
        frames += block;
        inSecond += block;
        // The tick is checked once per block, so secondsToEnd has a resolution of 441 / 22050 =
        // 0.02 s. It is set only the first time the end tick is reached.
        if (r.secondsToEnd < 0 && uint32_t(fluid_player_get_current_tick(player.get())) >= endTick)
            r.secondsToEnd = double(frames) / rate;
        // Each whole second yields the root mean square of the louder channel, taken over its
        // 22050 frames.
        if (inSecond == rate) {
            r.rmsPerSecond.push_back(std::sqrt(sumSquares / rate));
            sumSquares = 0;
            inSecond = 0;
        }
    }
    // Only DONE counts as finished. If the time limit cut rendering short, the status is still
    // PLAYING and finished stays false.
    r.finished = fluid_player_get_status(player.get()) == FLUID_PLAYER_DONE;
    r.seconds = double(frames) / rate;
    r.clippedShare = frames ? double(clipped) / frames : 0;
    return r;
}

} // namespace

// Qt Test runs the private slots in declaration order. Each _data slot supplies the rows for the
// slot of the same name without the suffix.
class MidiFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void readerRefusesBrokenFiles_data();
    void readerRefusesBrokenFiles();
    void writtenNotesReadBackWithRunningStatus();
    void lengthFollowsTheTempoMap();
    void pieceIsWellFormedMusic_data();
    void pieceIsWellFormedMusic();
    void piecesDiffer();
    void fluidSynthPlaysPiece_data();
    void fluidSynthPlaysPiece();
};

void MidiFilesTest::initTestCase()
{
    // FluidSynth reports every unknown setting and soundfont detail; the test reports what matters.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
}

void MidiFilesTest::readerRefusesBrokenFiles_data()
{
    QTest::addColumn<std::vector<uint8_t>>("bytes");
    QTest::addColumn<QString>("error"); // empty: the file is fine
    // Note-on for key 0x3C at tick 0, then after 0x60 = 96 ticks a running-status note-on with
    // velocity 0 ends it. Both accepted rows must read as this one note from 0 to 96.
    QTest::newRow("note pair with running status") << oneTrack("00 903C40 60 3C00 00 FF2F00") << QString();
    QTest::newRow("note-off message and other chunks skipped") << [] {
        std::vector<uint8_t> f = oneTrack("00 903C40 60 803C40 00 FF2F00");
        // A chunk with an unknown tag, length 2 and two bytes, appended after the track; the
        // reader must step over it.
        const std::vector<uint8_t> alien = hex("4D54787A 00000002 ABCD");
        f.insert(f.end(), alien.begin(), alien.end());
        return f;
    }() << QString();
    QTest::newRow("empty file") << std::vector<uint8_t>() << "no MThd";
    QTest::newRow("header length 7") << hex("4D546864 00000007 0000 0001 0060 00") << "length is not 6";
    // A division whose top bit is set is SMPTE timing rather than ticks a quarter.
    QTest::newRow("SMPTE division") << hex("4D546864 00000006 0000 0001 E728") << "SMPTE";
    QTest::newRow("more tracks announced") << [] {
        std::vector<uint8_t> f = oneTrack("00 FF2F00");
        // Byte 11 is the low byte of the track count, now 2, while only one MTrk follows. Byte 9
        // is the low byte of the format, now 1.
        f[11] = 2;
        f[9] = 1;
        return f;
    }() << "number of tracks";
    QTest::newRow("chunk longer than the file") << [] {
        std::vector<uint8_t> f = oneTrack("00 FF2F00");
        // Bytes 18 to 21 hold the track length. Its lowest byte now claims 40 bytes where only 4
        // follow.
        f[21] = 40;
        return f;
    }() << "runs past the end";
    QTest::newRow("running status at the start") << oneTrack("00 3C40 00 FF2F00") << "running status";
    // A meta event cancels running status in a standard MIDI file, so the bare 3C00 after FF0100
    // has no status.
    QTest::newRow("running status after a meta")
        << oneTrack("00 903C40 00 FF0100 10 3C00 00 FF2F00") << "running status";
    QTest::newRow("data byte with the top bit") << oneTrack("00 90BC40 10 803C00 00 FF2F00") << "status byte";
    QTest::newRow("event cut off by the chunk end") << oneTrack("00 FF2F00 00 903C") << "after End of Track";
    QTest::newRow("truncated event") << oneTrack("00 903C") << "ends inside";
    // A delta time as a variable-length quantity may use at most four bytes; this one uses five.
    QTest::newRow("five-byte length") << oneTrack("FFFFFFFF7F FF2F00") << "longer than four";
    QTest::newRow("note never released") << oneTrack("00 903C40 00 FF2F00") << "still sounding";
    QTest::newRow("release of a silent key") << oneTrack("00 803C40 00 FF2F00") << "does not sound";
    // The second 3C40, under running status, strikes key 0x3C while it still sounds.
    QTest::newRow("same key struck twice")
        << oneTrack("00 903C40 10 3C40 10 3C00 00 FF2F00") << "struck again";
    QTest::newRow("no End of Track") << oneTrack("00 903C40 60 3C00") << "without End of Track";
    // Set Tempo must carry three bytes; this one declares two.
    QTest::newRow("tempo of two bytes") << oneTrack("00 FF5102 0102 00 FF2F00") << "tempo";
}

void MidiFilesTest::readerRefusesBrokenFiles()
{
    QFETCH(std::vector<uint8_t>, bytes);
    QFETCH(QString, error);
    // Rows with an empty error must parse into exactly one note, 0 to 96. The other rows must fail
    // with a message containing the given text.
    const smf::ReadResult r = smf::read(bytes);
    if (error.isEmpty()) {
        QVERIFY2(r.ok, r.error.c_str());
        QCOMPARE(r.info.notes.size(), size_t(1));
        QCOMPARE(r.info.notes[0].start, 0u);
        QCOMPARE(r.info.notes[0].end, 0x60u);
    } else {
        QVERIFY(!r.ok);
        QVERIFY2(QString::fromStdString(r.error).contains(error), r.error.c_str());
    }
}

void MidiFilesTest::writtenNotesReadBackWithRunningStatus()
{
    smf::Track conductor("conductor");
    conductor.addTempo(0, 120);
    smf::Track t("voice");
    t.addProgram(0, 2, 40);
    // Arguments read as start tick, duration, channel, key, velocity, which the expected spans
    // below bear out.
    t.addNote(0, 480, 2, 60, 80);
    t.addNote(0, 480, 2, 64, 70);
    t.addNote(240, 480, 2, 60, 90); // strikes the sounding key again: the first note ends here
    t.addNote(480, 0, 2, 67, 90);   // nothing to hear, nothing written
    t.setEndTick(2000);
    // Division 480, conductor track first; the result must read back as format 1.
    const std::vector<uint8_t> bytes = smf::writeFile(480, {conductor, t});
    const smf::ReadResult r = smf::read(bytes);
    QVERIFY2(r.ok, r.error.c_str());
    QCOMPARE(r.info.format, 1);
    QCOMPARE(r.info.trackNames, (std::vector<std::string>{"conductor", "voice"}));
    QCOMPARE(r.info.programs.at(2), 40);
    QCOMPARE(r.info.endTick, 2000u);
    std::vector<std::tuple<int, uint32_t, uint32_t, int>> notes;
    for (const smf::NoteSpan& n : r.info.notes)
        notes.emplace_back(n.key, n.start, n.end, n.velocity);
    std::sort(notes.begin(), notes.end());
    // Sorted by key, then start. Key 60's first note is cut at 240 by the second strike, which
    // lasts 240 + 480 = 720.
    QCOMPARE(notes, (std::vector<std::tuple<int, uint32_t, uint32_t, int>>{
                        {60, 0, 240, 80}, {60, 240, 720, 90}, {64, 0, 480, 70}}));
    // Six note messages on one channel need the status byte once.
    QCOMPARE(std::count(bytes.begin(), bytes.end(), uint8_t(0x92)), 1);
}

void MidiFilesTest::lengthFollowsTheTempoMap()
{
    // Two beats at 120 a minute, then two at 60: one second plus two seconds.
    const smf::ReadResult r = smf::read(oneTrack("00 FF5103 07A120 8140 FF5103 0F4240 8140 FF2F00"));
    QVERIFY2(r.ok, r.error.c_str());
    QCOMPARE(r.info.endTick, 384u);
    QCOMPARE(r.info.lengthSeconds(), 3.0);
    QCOMPARE(r.info.secondsAt(96), 0.5);
    // Without any tempo the standard 120 a minute holds.
    const smf::ReadResult plain = smf::read(oneTrack("8300 FF2F00"));
    QVERIFY(plain.ok);
    QCOMPARE(plain.info.lengthSeconds(), 2.0);
}

void MidiFilesTest::pieceIsWellFormedMusic_data()
{
    QTest::addColumn<int>("piece");
    for (int n = 1; n <= PieceCount; ++n)
        QTest::addRow("%d.mid", n) << n;
}

void MidiFilesTest::pieceIsWellFormedMusic()
{
    QFETCH(int, piece);
    const std::vector<uint8_t> bytes = readBytes(piecePath(piece));
    // An empty result means the piece is missing or unreadable; the message names the path.
    QVERIFY2(!bytes.empty(), qPrintable(piecePath(piece)));
    const smf::ReadResult r = smf::read(bytes);
    QVERIFY2(r.ok, r.error.c_str());
    const smf::FileInfo& info = r.info;

    QVERIFY(!info.tempos.empty());
    // The earliest tempo entry must sit at tick 0, so no stretch of a piece runs on the default
    // tempo.
    QCOMPARE(info.tempos.begin()->first, 0u);
    for (const std::string& name : info.trackNames)
        QVERIFY(!name.empty());

    // A tune and its accompaniment: at least two sounding channels, each with an instrument.
    std::set<int> channels;
    for (const smf::NoteSpan& n : info.notes)
        channels.insert(n.channel);
    QVERIFY(channels.size() >= 2);
    for (int ch : channels)
        QVERIFY2(ch == DrumChannel || info.programs.count(ch), qPrintable(QString::number(ch)));

    // Length is measured to the last note-off, not to endTick, so trailing silence does not count
    // toward the 30 to 150 s range.
    const double musicSeconds = info.secondsAt(info.lastNoteOff());
    QVERIFY2(musicSeconds >= 30.0, qPrintable(QString::number(musicSeconds)));
    QVERIFY2(musicSeconds <= 150.0, qPrintable(QString::number(musicSeconds)));
    QVERIFY(info.endTick >= info.lastNoteOff());

    // Loudness varies: dynamics, accents and the softer accompaniment.
    std::set<int> velocities;
    for (const smf::NoteSpan& n : info.notes)
        velocities.insert(n.velocity);
    QVERIFY(velocities.size() >= 8);

    // The last sound rests on the home key: the lowest pitched note of the final onset.
    QVERIFY(info.hasKeySignature);
    // Latest start among non-drum notes.
    uint32_t lastOnset = 0;
    for (const smf::NoteSpan& n : info.notes)
        if (n.channel != DrumChannel)
            lastOnset = std::max(lastOnset, n.start);
    int lowest = 128;
    // Notes still sounding after the last onset: the notes starting there and any held over it.
    // With none found, 128 % 12 = 8 compares against the tonic.
    for (const smf::NoteSpan& n : info.notes)
        if (n.channel != DrumChannel && n.end > lastOnset)
            lowest = std::min(lowest, n.key);
    QCOMPARE(lowest % 12, tonicOf(info.keySharps, info.keyMinor));
}

void MidiFilesTest::piecesDiffer()
{
    // Compare the tunes: the keys of the first forty notes of the first track that sounds.
    std::vector<std::vector<int>> openings;
    for (int n = 1; n <= PieceCount; ++n) {
        const smf::ReadResult r = smf::read(readBytes(piecePath(n)));
        QVERIFY2(r.ok, qPrintable(piecePath(n)));
        QVERIFY(!r.info.notes.empty());
        // The track of the first entry in notes supplies the opening.
        const int track = r.info.notes.front().track;
        std::vector<int> keys;
        for (const smf::NoteSpan& note : r.info.notes)
            if (note.track == track && keys.size() < 40)
                keys.push_back(note.key);
        openings.push_back(keys);
    }
    // 16 pieces give 120 pairs; the message names the pieces by their 1-based file numbers.
    for (int a = 0; a < PieceCount; ++a)
        for (int b = a + 1; b < PieceCount; ++b)
            QVERIFY2(openings[a] != openings[b],
                     qPrintable(QStringLiteral("%1 and %2").arg(a + 1).arg(b + 1)));
}

void MidiFilesTest::fluidSynthPlaysPiece_data()
{
    // The same sixteen rows as the well-formedness test.
    pieceIsWellFormedMusic_data();
}

void MidiFilesTest::fluidSynthPlaysPiece()
{
    QFETCH(int, piece);
    const QString path = piecePath(piece);
    QVERIFY(fluid_is_midifile(path.toLocal8Bit().constData()));
    const smf::ReadResult r = smf::read(readBytes(path));
    QVERIFY(r.ok);
    const double expected = r.info.lengthSeconds();

    // Fifteen seconds beyond the tempo-map length leave room for release tails. If they run past
    // that, finished is false.
    const Rendered sound = renderWithFluidSynth(path, r.info.endTick, expected + 15);
    QVERIFY2(sound.finished, "the player did not come to the end");
    // FluidSynth's clock and our tempo map agree on where the end is.
    QVERIFY2(
        std::abs(sound.secondsToEnd - expected) < 0.1,
        qPrintable(QStringLiteral("%1 s rendered, %2 s expected").arg(sound.secondsToEnd).arg(expected)));
    QVERIFY2(sound.peak > 1000, qPrintable(QString::number(sound.peak)));
    // For example, a minute at 22050 Hz is 1,323,000 frames, which allows fewer than 662 clipped
    // frames.
    QVERIFY2(sound.clippedShare < 0.0005, qPrintable(QString::number(sound.clippedShare)));
    // No silent stretch while the music runs.
    const size_t musicSeconds = size_t(r.info.secondsAt(r.info.lastNoteOff()));
    QVERIFY(sound.rmsPerSecond.size() >= musicSeconds);
    for (size_t s = 0; s < musicSeconds; ++s)
        QVERIFY2(sound.rmsPerSecond[s] > 40,
                 qPrintable(QStringLiteral("second %1: rms %2").arg(s).arg(sound.rmsPerSecond[s])));
}

// Builds a console application without a GUI and runs every slot of MidiFilesTest.
QTEST_GUILESS_MAIN(MidiFilesTest)
#include "tst_midifiles.moc"
