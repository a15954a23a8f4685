// The platform services the program runs on, with their real implementations where a test machine
// has them: the settings file, the single-instance socket, the MIDI command texts.
#include "TestContext.h"
#include "library/PhraseLibrary.h"
#include "media/MusicPlayer.h"
#include "platform/MidiDevice.h"
#include "platform/NativeFiles.h"
#include "platform/SettingsBackend.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace quillora;

// Each slot below builds its own objects (temporary folders, a fresh test context, or a socket
// name of its own), so the slots do not rely on one another's state.
class ServicesTest : public QObject
{
    Q_OBJECT
private slots:
    void settingsPersistAcrossInstances();
    void openCommandParsing_data();
    void openCommandParsing();
    void musicPlayerSendsTheFourCommands();
    void musicOpenFailureShowsTheHint();
    void secondCopyAsksTheFirstToComeForward();
    void leftoverNameIsTakenOverAndALiveOneKept();
    void synthesiserRefusesWhatItCannotPlay();
    void phraseLibraryIsBuiltOnFirstUse();
    void fileNamesLeadBackToTheirFiles_data();
    void fileNamesLeadBackToTheirFiles();
    void systemFailuresAreSaidInChinese();
};

void ServicesTest::settingsPersistAcrossInstances()
{
    QTemporaryDir dir;
    {
        // This backend lives in its own scope and is gone before the second one opens the same
        // folder, so the value read back must come from what the first one left there.
        IniSettingsBackend s(dir.path());
        // A value that was never written reads as an empty string. The third argument does not act
        // as a fallback.
        QCOMPARE(s.read(QStringLiteral("qlora"), QStringLiteral("sjsj"), QStringLiteral("xxx")), QString());
        s.write(QStringLiteral("qlora"), QStringLiteral("sjsj"), QStringLiteral("yshumy"),
                QStringLiteral("名字 Ab"));
    }
    IniSettingsBackend again(dir.path());
    QCOMPARE(again.read(QStringLiteral("qlora"), QStringLiteral("sjsj"), QStringLiteral("yshumy")),
             QStringLiteral("名字 Ab"));
    // The same last argument under another second argument is not found. A value is tied to both
    // arguments, not to the last one alone.
    QCOMPARE(again.read(QStringLiteral("qlora"), QStringLiteral("other"), QStringLiteral("yshumy")),
             QString());
}

// The rows that parse differ only in how the path is written. The failing rows each break one
// part: the device, the alias, or the path.
void ServicesTest::openCommandParsing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "open sequencer!/opt/q/mid/5.mid alias midi" << true << "/opt/q/mid/5.mid";
    QTest::newRow("blank in a quoted path")
        << "open sequencer!\"/opt/my q/mid/5.mid\" alias midi" << true << "/opt/my q/mid/5.mid";
    QTest::newRow("blank in a bare path")
        << "open sequencer!/opt/my q/mid/5.mid alias midi" << true << "/opt/my q/mid/5.mid";
    // Only the quotes keep " alias " inside a folder name as part of the path instead of ending it
    // there.
    QTest::newRow("\" alias \" in a folder name")
        << "open sequencer!\"/opt/a alias b/5.mid\" alias midi" << true << "/opt/a alias b/5.mid";
    // Only a one-word alias is accepted. "midi two" makes the whole command fail.
    QTest::newRow("alias of two words") << "open sequencer!/a.mid alias midi two" << false << "";
    QTest::newRow("other device") << "open waveaudio!/a.wav alias midi" << false << "";
    QTest::newRow("no alias") << "open sequencer!/a.mid" << false << "";
    QTest::newRow("empty path") << "open sequencer! alias midi" << false << "";
    QTest::newRow("empty quotes") << "open sequencer!\"\" alias midi" << false << "";
}

void ServicesTest::openCommandParsing()
{
    QFETCH(QString, command);
    QFETCH(bool, ok);
    QFETCH(QString, path);
    QString gotPath, alias;
    // The result must match ok. The out-parameters are checked only on success, since a failed
    // parse makes no promise about them.
    QCOMPARE(parseOpenCommand(command, &gotPath, &alias), ok);
    if (ok) {
        QCOMPARE(gotPath, path);
        // Every row that parses uses the alias "midi", so the alias is checked here rather than
        // given as a column.
        QCOMPARE(alias, QStringLiteral("midi"));
    }
}

void ServicesTest::musicPlayerSendsTheFourCommands()
{
    test::TestContext env(false);
    // This makes the file that the open command will name exist. Its first bytes are "MThd".
    test::writeBytes(env.path(QStringLiteral("mid/12.mid")), QByteArray("MThd"));
    env.ctx().music().start(12, QStringLiteral("hint"));
    // start sends stop and close before open, so whatever was open is ended first. The expected
    // path is built from the program folder, so it holds wherever the test runs.
    QCOMPARE(env.midi().commands,
             (QStringList{QStringLiteral("stop midi"), QStringLiteral("close midi"),
                          QStringLiteral("open sequencer!%1/mid/12.mid alias midi").arg(env.programFolder()),
                          QStringLiteral("play midi")}));
    QVERIFY(env.midi().playing);
    // A start that succeeds shows nothing. The hint is shown only when the open fails, as the next
    // slot checks.
    QVERIFY(env.dialogs().messages.isEmpty());
    env.ctx().music().stop();
    QVERIFY(!env.midi().playing);
    // stop also clears the device's open path, not only its playing flag.
    QVERIFY(env.midi().openPath.isEmpty());
}

void ServicesTest::musicOpenFailureShowsTheHint()
{
    test::TestContext env(false);
    env.ctx().music().start(7, QStringLiteral("the hint")); // there is no mid/7.mid
    QCOMPARE(env.dialogs().messages.size(), 1);
    QCOMPARE(env.dialogs().messages[0].text, QStringLiteral("the hint"));
    // After the failed open, play is still sent, yet the device does not report playing.
    QCOMPARE(env.midi().commands.last(), QStringLiteral("play midi")); // sent all the same
    QVERIFY(!env.midi().playing);
    env.ctx().music().stop(); // stopping when nothing plays says nothing
    QCOMPARE(env.dialogs().messages.size(), 1);
}

void ServicesTest::secondCopyAsksTheFirstToComeForward()
{
    // The process id keeps parallel runs of this test off one socket name.
    const QString name = QStringLiteral("quillora-test-%1").arg(QCoreApplication::applicationPid());
    LocalSocketSingleInstance first(name);
    QVERIFY(!first.anotherCopyRuns());
    int raised = 0;
    // claim registers the callback that runs whenever a later copy asks this one to come forward.
    first.claim([&raised] { ++raised; });
    // The name lives in a folder that is the user's alone.
    const QFileInfo folder(QFileInfo(first.socketPath()).path());
    QCOMPARE(folder.ownerId(), ::getuid());
    // No group or other permission bits may be set on the folder at all.
    QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                     QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());
    LocalSocketSingleInstance second(name);
    // Asking returns true and also makes the first copy run its callback. QTRY_COMPARE waits
    // because that request arrives through the event loop.
    QVERIFY(second.anotherCopyRuns());
    QTRY_COMPARE(raised, 1);
    // Each call asks again, so a second call raises the first copy a second time and the count
    // reaches 2.
    QVERIFY(second.anotherCopyRuns());
    QTRY_COMPARE(raised, 2);
}

// A copy that crashed leaves its socket behind: the next copy takes the name over. A copy that
// still answers keeps it, and the name goes with the copy that ends.
void ServicesTest::leftoverNameIsTakenOverAndALiveOneKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy"));
    {
        // What a crash leaves: a bound socket file that nobody listens on.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The zero-initialised address plus copying at most one byte less than sun_path keeps the
        // path terminated.
        std::strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path - 1);
        // bind makes the socket file. Closing without listen leaves that file with nobody
        // accepting on it.
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    QVERIFY(QFileInfo::exists(path));
    auto first = std::make_unique<LocalSocketSingleInstance>(path);
    // A leftover socket file that nobody listens on does not count as another copy.
    QVERIFY(!first->anotherCopyRuns());
    int firstRaised = 0;
    first->claim([&firstRaised] { ++firstRaised; });
    LocalSocketSingleInstance second(path);
    int secondRaised = 0;
    // While the first copy is alive, this claim reaches it instead of taking the name, so
    // secondRaised stays 0.
    second.claim([&secondRaised] { ++secondRaised; }); // the first copy answers (and comes forward)
    LocalSocketSingleInstance third(path);
    QVERIFY(third.anotherCopyRuns());
    // The count is 2: one raise from the second copy's claim and one from the third copy's
    // question.
    QTRY_COMPARE(firstRaised, 2);
    QCOMPARE(secondRaised, 0);
    first.reset();
    // Destroying the first copy removes the socket file. The second copy never held the name, so
    // nothing answers the third copy after that.
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!third.anotherCopyRuns());
}

void ServicesTest::synthesiserRefusesWhatItCannotPlay()
{
    QTemporaryDir dir;
    // The file exists but holds no MIDI data, so the open of 5.mid must fail on its content rather
    // than on its absence.
    test::writeBytes(dir.filePath(QStringLiteral("5.mid")), QByteArray("not a midi file"));
    FluidSynthMidiDevice device;
    // send returns non-zero for every refusal in this slot.
    QVERIFY(device.send(QStringLiteral("open sequencer!%1/missing.mid alias midi").arg(dir.path())) != 0);
    QVERIFY(device.send(QStringLiteral("open sequencer!%1/5.mid alias midi").arg(dir.path())) != 0);
    // Both opens failed, so nothing is open to play or to stop.
    QVERIFY(device.send(QStringLiteral("play midi")) != 0); // nothing is open
    QVERIFY(device.send(QStringLiteral("stop midi")) != 0);
    QVERIFY(device.send(QStringLiteral("fly midi now")) != 0);
}

// The context reads the compiled-in phrases when a window first asks for them and keeps that one library.
void ServicesTest::phraseLibraryIsBuiltOnFirstUse()
{
    test::TestContext env(false);
    QVERIFY(!env.ctx().phraseLibraryBuilt());
    const PhraseLibrary& library = env.ctx().phraseLibrary();
    QVERIFY(env.ctx().phraseLibraryBuilt());
    QCOMPARE(&env.ctx().phraseLibrary(), &library);
    // These counts are fixed to the compiled-in phrase data. Changing that data means changing
    // them too.
    QCOMPARE(library.sentenceCount(), 900);
    QCOMPARE(library.commentCount(CommentList::General), 669);
}

void ServicesTest::fileNamesLeadBackToTheirFiles_data()
{
    // bytes are the raw name on disk. utf8 marks rows that are valid UTF-8, which must decode
    // exactly as QFile::decodeName does.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QString>("shown"); // as a person reads it
    QTest::newRow("Chinese") << QByteArray("2010年09月02日.mmi") << true
                             << QStringLiteral("2010年09月02日.mmi");
    QTest::newRow("beyond U+FFFF") << QByteArray("\xF0\x9F\x98\x80 smile") << true
                                   << QStringLiteral("\U0001F600 smile");
    QTest::newRow("GBK from an old system")
        << QByteArray("\xB2\xE2\xCA\xD4-bad.mmi") << false << QStringLiteral("测试-bad.mmi");
    // D5 BC is also a UTF-8 character: the name is still read as the GBK it is.
    QTest::newRow("GBK that looks like UTF-8 in part")
        << QByteArray("\xBE\xC9\xC8\xD5\xBC\xC7.mmi") << false << QStringLiteral("旧日记.mmi");
    QTest::newRow("Latin-1") << QByteArray("caf\xE9") << false << QStringLiteral("caf\uFFFD");
    QTest::newRow("overlong slash") << QByteArray("a\xC0\xAF"
                                                  "b")
                                    << false << QStringLiteral("a\u8721b");
    QTest::newRow("encoded surrogate")
        << QByteArray("\xED\xB2\x80") << false << QStringLiteral("\uFFFD\uFFFD\uFFFD");
    QTest::newRow("cut short at the end") << QByteArray("x\xE6\x97") << false << QStringLiteral("x\u93C3");
    // A U+FFFD really present in valid UTF-8 is kept as it stands.
    QTest::newRow("a real U+FFFD") << QByteArray("\xEF\xBF\xBD") << true << QStringLiteral("\uFFFD");
}

void ServicesTest::fileNamesLeadBackToTheirFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    QFETCH(QString, shown);
    const QString name = decodeFileName(bytes);
    // Encoding the decoded name gives back the exact bytes, for invalid UTF-8 too. That is how a
    // name leads back to its file.
    QCOMPARE(encodeFileName(name), bytes);
    if (utf8)
        QCOMPARE(name, QFile::decodeName(bytes));
    else
        QVERIFY(!name.contains(QChar::ReplacementCharacter));
    // The shown form may differ from the name: for the Latin-1 row, the name holds no U+FFFD but
    // the shown text does.
    QCOMPARE(displayFileName(name), shown);

    // The file made under those bytes is found, read and removed by the name read back.
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + bytes;
    // The file is made through POSIX open under the raw bytes, so Qt's own name encoding plays no
    // part in creating it.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "body", 4), ssize_t(4));
    ::close(fd);
    // This path holds the decoded name. isFile, openForReading and removeFile must map it back to
    // the raw bytes to reach the file.
    const QString decodedPath = dir.path() + QLatin1Char('/') + name;
    QVERIFY(isFile(decodedPath));
    QFile file;
    QVERIFY(openForReading(file, decodedPath));
    QCOMPARE(file.readAll(), QByteArray("body"));
    file.close();
    QVERIFY(removeFile(decodedPath));
    // Checking the raw byte path confirms that the file itself is gone, not merely some other
    // name.
    QVERIFY(::access(path.constData(), F_OK) != 0);
}

void ServicesTest::systemFailuresAreSaidInChinese()
{
    QTemporaryDir dir;
    QFile file;
    QString error;
    QVERIFY(!openForReading(file, dir.path() + QStringLiteral("/none"), &error));
    // The message puts the system's own text for the error, decoded from the local encoding,
    // inside full-width parentheses.
    QCOMPARE(error,
             QStringLiteral("文件或文件夹不存在（%1）").arg(QString::fromLocal8Bit(std::strerror(ENOENT))));
    // A folder opened for reading fails with a message of its own.
    QVERIFY(!openForReading(file, dir.path(), &error));
    QVERIFY(error.startsWith(QStringLiteral("这是一个文件夹，不是文件（")));
    // A missing parent folder is also reported as not existing.
    QVERIFY(!removeFile(dir.path() + QStringLiteral("/none/x"), &error));
    QVERIFY(error.startsWith(QStringLiteral("文件或文件夹不存在（")));
    // A code the program has no words for still says that the system failed.
    QVERIFY(systemErrorText(EPROTO).startsWith(QStringLiteral("系统报告了错误（")));
}

// No slot needs widgets, but the core application's event loop still drives the QTRY_COMPARE
// waits.
QTEST_GUILESS_MAIN(ServicesTest)
#include "tst_services.moc"
