// The music panel and the web search panel of the main window, clicked and typed into as a person
// does; checked on what the MIDI device was told, the messages shown and the addresses the desktop was
// asked to open.
#include "MainWindowFixture.h"
#include "TestContext.h"
#include "platform/MidiDevice.h"
#include "ui/main/Form1.h"
#include "ui/main/MusicPanel.h"
#include "ui/main/WebSearchPanel.h"
#include "ui/window/PictureButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace quillora;

namespace {

// The message expected whenever a piece cannot be opened or nothing is chosen; it contains 文件夹,
// the word the device-failure rows require to be absent.
const QString Hint =
    QStringLiteral("尽量把软件解压到文件名在7个字符以内而且是拼音或英文的文件夹中，否则播放可能有影响。。");

// Clicks the centre of the control's own rectangle, so the press lands inside it whatever its
// size.
void click(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

} // namespace

// Each test starts a fresh program in init and ends it in cleanup; env exposes the recorded MIDI
// commands, dialog messages, opened addresses and settings that the assertions read.
class MusicAndWebTest : public QObject, public test::MainWindowFixture
{
    Q_OBJECT

private:
    void load() { loadAtCorner(); }
    // The panel is looked up by object name after the click; findChild gives null when no child
    // has that name, and the tests that use the result directly rely on it being found.
    MusicPanel* openMusic()
    {
        click(w->findChild<PictureButton*>(QStringLiteral("Image8")));
        return w->findChild<MusicPanel*>(QStringLiteral("yyPIC"));
    }
    WebSearchPanel* openSearch()
    {
        click(w->findChild<PictureButton*>(QStringLiteral("Picture10")));
        return w->findChild<WebSearchPanel*>(QStringLiteral("ZMRpic"));
    }
    // The four commands one press of play is expected to send for a piece number, with the file
    // path built from the program folder; piece 12, for example, opens the folder's mid/12.mid.
    QStringList startCommands(int piece) const
    {
        return {
            QStringLiteral("stop midi"), QStringLiteral("close midi"),
            QStringLiteral("open sequencer!%1/mid/%2.mid alias midi").arg(env->programFolder()).arg(piece),
            QStringLiteral("play midi")};
    }

private slots:
    // Only pieces 5 and 12 get a file, holding just the four MIDI header bytes, so every other
    // piece has no file to open.
    void init()
    {
        startProgram();
        for (int n : {5, 12})
            test::writeBytes(env->path(QStringLiteral("mid/%1.mid").arg(n)), "MThd");
    }
    void cleanup() { endProgram(); }

    void choosingAPieceShowsItsTitleAndPlayStartsIt()
    {
        load();
        MusicPanel* yy = openMusic();
        QVERIFY(yy->isVisible());
        // The position is 3860 and 5640 divided by 15 in integer arithmetic, which gives 257 and
        // 376.
        QCOMPARE(yy->pos(), QPoint(3860 / 15, 5640 / 15));
        QCOMPARE(yy->Label94->text(), QStringLiteral("请从以上16首中进行选取"));
        QCOMPARE(yy->Image42[11]->toolTip(), QStringLiteral("致爱丽丝"));
        click(yy->Image42[11]);
        QCOMPARE(yy->Label94->text(), QStringLiteral("致爱丽丝"));
        QVERIFY(env->midi().commands.isEmpty()); // choosing does not start it

        click(yy->Picture83);
        QCOMPARE(env->midi().commands, startCommands(12));
        QVERIFY(env->midi().playing);
        // A second play starts the piece again from the beginning.
        click(yy->Picture83);
        // The second play sends all four commands again, including the leading stop and close, so
        // eight commands are recorded.
        QCOMPARE(env->midi().commands, startCommands(12) + startCommands(12));
        click(yy->Picture84);
        // After those eight commands, stop appends exactly these two.
        QCOMPARE(env->midi().commands.mid(8), (QStringList{"stop midi", "close midi"}));
        QVERIFY(!env->midi().playing);
        QVERIFY(env->dialogs().messages.isEmpty());
    }

    void playReplacesTheSignInPiece()
    {
        // Music is started through the context before load, as the sign-in window does, with piece
        // 5.
        env->ctx().music().start(5, QStringLiteral("sign-in hint"));
        load();
        MusicPanel* yy = openMusic();
        click(yy->Image42[11]);
        click(yy->Picture83);
        // Play must open the chosen piece's file, not keep the one started before load.
        QCOMPARE(env->midi().openPath, env->programFolder() + QStringLiteral("/mid/12.mid"));
        QVERIFY(env->midi().playing);
    }

    // With no piece chosen, play stops what the sign-in window started, then shows the hint.
    void playWithoutAChoiceStopsTheMusicAndHints()
    {
        env->ctx().music().start(5, QStringLiteral("sign-in hint"));
        load();
        QVERIFY(env->midi().playing);
        // Runs when a message is about to open, so it checks that the music was already stopped at
        // that moment, not only afterwards.
        env->dialogs().whenOpening = [this] { QVERIFY(!env->midi().playing); };
        click(openMusic()->Picture83);
        QVERIFY(!env->midi().playing);
        // The sign-in start recorded four commands; play without a choice adds only stop and
        // close, with no open or play.
        QCOMPARE(env->midi().commands.mid(4), (QStringList{"stop midi", "close midi"}));
        QCOMPARE(env->dialogs().messages.size(), 1);
        QCOMPARE(env->dialogs().messages[0].text, Hint);
    }

    // When the device cannot play at all, the message says what failed instead of blaming the folder.
    void deviceFailureIsNamed_data()
    {
        // failure holds a device failure code passed as an int; said is text the message must
        // contain for that code.
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("said");
        QTest::newRow("no audio output") << int(MidiNoAudioOutput) << "声音输出";
        QTest::newRow("no SoundFont") << int(MidiNoSoundFont) << "音色库";
        QTest::newRow("no synthesiser") << int(MidiNoDevice) << "FluidSynth";
    }
    void deviceFailureIsNamed()
    {
        QFETCH(int, failure);
        QFETCH(QString, said);
        // The fake device refuses to open and reports the row's failure code.
        env->midi().openSucceeds = false;
        env->midi().openFailure = failure;
        load();
        MusicPanel* yy = openMusic();
        click(yy->Image42[11]);
        click(yy->Picture83);
        QCOMPARE(env->dialogs().messages.size(), 1);
        const QString text = env->dialogs().messages[0].text;
        // The text is printed on failure to show which message actually came up.
        QVERIFY2(text.contains(said) && !text.contains("文件夹"), qPrintable(text));
    }

    void aPieceThatCannotOpenShowsTheHint()
    {
        load();
        MusicPanel* yy = openMusic();
        click(yy->Image42[2]); // 但愿人长久: there is no mid/3.mid
        click(yy->Picture83);
        QCOMPARE(env->dialogs().messages.size(), 1);
        QCOMPARE(env->dialogs().messages[0].text, Hint);
        // The full command sequence is still sent; only the device ends up not playing, and the
        // general hint is shown.
        QCOMPARE(env->midi().commands.last(), QStringLiteral("play midi"));
        QVERIFY(!env->midi().playing);
    }

    void closingTheMainWindowStopsTheMusic()
    {
        load();
        MusicPanel* yy = openMusic();
        click(yy->Image42[11]);
        click(yy->Picture83);
        QVERIFY(env->midi().playing);
        w->close();
        // Closing sends stop and close after the four start commands, as the stop button does.
        QCOMPARE(env->midi().commands.mid(4), (QStringList{"stop midi", "close midi"}));
        QVERIFY(!env->midi().playing);
    }

    void searchButtonAndEnterOpenTheMakersSearchPage()
    {
        load();
        WebSearchPanel* zmr = openSearch();
        QVERIFY(zmr && zmr->isVisible());
        // The size is 4980 and 1575 divided by 15, which gives 332 by 105.
        QCOMPARE(zmr->size(), QSize(4980 / 15, 1575 / 15));
        QCOMPARE(zmr->focusProxy(), zmr->Text12);
        // QTRY_VERIFY keeps processing events until focus arrives or it times out, since the box
        // may take focus later than the click.
        QTRY_VERIFY(zmr->Text12->hasFocus());
        QTest::keyClicks(zmr->Text12, QStringLiteral("two words"));
        click(zmr->Picture71);
        // Each search button press or Return asks the desktop for one address, so the list grows
        // by one per search.
        QCOMPARE(env->shell().opened.size(), 1);
        // The words follow the page as typed, the blank included.
        QCOMPARE(env->shell().opened[0].toString(QUrl::FullyDecoded),
                 QStringLiteral("https://www.veltrino.example/search?q=two words"));
        zmr->Text12->setText(QStringLiteral("日记 本"));
        QTest::keyClick(zmr->Text12, Qt::Key_Return);
        QCOMPARE(env->shell().opened.size(), 2);
        QCOMPARE(env->shell().opened[1].toString(QUrl::FullyDecoded),
                 QStringLiteral("https://www.veltrino.example/search?q=日记 本"));
        // An empty box opens the page with an empty query.
        zmr->Text12->clear();
        click(zmr->Picture71);
        // With an empty box the query parameter is still present, with nothing after it.
        QCOMPARE(env->shell().opened[2].toString(), QStringLiteral("https://www.veltrino.example/search?q="));
    }

    void engineButtonsOpenTheirFixedSearch_data()
    {
        QTest::addColumn<int>("engine");
        // Expected addresses are kept as encoded bytes so they can be compared with toEncoded
        // output exactly.
        QTest::addColumn<QByteArray>("address");
        QTest::newRow("Google") << 0
                                << QByteArray("https://www.google.com/search?ie=UTF-8&q=%E6%97%A5%E8%AE%B0");
        QTest::newRow("Baidu, GBK") << 1 << QByteArray("https://www.baidu.com/s?ie=gbk&wd=%C8%D5%BC%C7");
        QTest::newRow("NetEase") << 2 << QByteArray("https://www.163.com/search?keyword=%E6%97%A5%E8%AE%B0");
        QTest::newRow("Sina, GBK") << 3
                                   << QByteArray("https://search.sina.com.cn/?ie=gbk&c=news&q=%C8%D5%BC%C7");
        QTest::newRow("Tencent")
            << 4 << QByteArray("https://weixin.sogou.com/weixin?type=2&ie=utf8&query=%E6%97%A5%E8%AE%B0");
        QTest::newRow("Yahoo") << 5
                               << QByteArray("https://search.yahoo.com/search?ei=UTF-8&p=%E6%97%A5%E8%AE%B0");
        QTest::newRow("Sogou, GBK") << 6 << QByteArray("https://www.sogou.com/web?ie=gbk&query=%C8%D5%BC%C7");
        QTest::newRow("3721") << 7 << QByteArray("https://www.so.com/s?ie=utf-8&q=%E6%97%A5%E8%AE%B0");
    }
    void engineButtonsOpenTheirFixedSearch()
    {
        QFETCH(int, engine);
        QFETCH(QByteArray, address);
        load();
        WebSearchPanel* zmr = openSearch();
        // The typed words appear in none of the expected addresses, so each engine button searches
        // its own fixed term and ignores the box.
        zmr->Text12->setText(QStringLiteral("别的词"));
        PictureButton* b = zmr->engines[size_t(engine)];
        // The button at index engine must carry the object name engineName gives for that index.
        QCOMPARE(b->objectName(), WebSearchPanel::engineName(engine));
        click(b);
        QCOMPARE(env->shell().opened.size(), 1);
        // The percent-encoded term reaches the desktop byte for byte, GBK included.
        QCOMPARE(env->shell().opened[0].toEncoded(), address);
    }

    void everyAddressIsASetting()
    {
        // A written setting replaces the built-in address: engine button 1 should open this
        // address exactly as written.
        env->ctx().settings().write("qlora", "defaults", "searchBaidu", "https://example.org/s?wd=%C8%D5");
        env->ctx().settings().write("qlora", "defaults", "makerSearchPage", "https://example.org/find?q=");
        load();
        WebSearchPanel* zmr = openSearch();
        click(zmr->engines[1]);
        click(zmr->engines[0]);
        zmr->Text12->setText(QStringLiteral("x"));
        click(zmr->Picture71);
        // Three presses give three addresses: the overridden engine button, engine button 0 with
        // its built-in address because no setting was written for it, and the search button with
        // its setting followed by the typed x.
        QCOMPARE(env->shell().opened.size(), 3);
        QCOMPARE(env->shell().opened[0].toEncoded(), QByteArray("https://example.org/s?wd=%C8%D5"));
        QVERIFY(env->shell().opened[1].toString().startsWith(QStringLiteral("https://www.google.com/")));
        QCOMPARE(env->shell().opened[2].toString(), QStringLiteral("https://example.org/find?q=x"));
    }
};

QTEST_MAIN(MusicAndWebTest)
#include "tst_musicandweb.moc"
