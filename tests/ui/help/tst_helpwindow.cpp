/*
 * Exercises the help window and the helpers behind it: helpParagraphs reads a compiled-in help
 * file into a list of paragraphs, composeTopicText joins a title and paragraphs under a
 * ParagraphBreaks rule, and helpTopic looks a topic up by its HelpTopicId. HelpFixture gives each
 * window test its own TestContext, takes the HelpWindow from that context's window set and shows
 * it, so every test starts from a newly loaded window. Controls are reached by object name through
 * the fixture's click and hover. Scrolling is read from textTopTw in twips, and from the text
 * label's pixel position through px.
 */
#include "Drive.h"
#include "Messages.h"
#include "TestContext.h"
#include "ui/help/HelpTopics.h"
#include "ui/help/HelpWindow.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Stacking.h"
#include "ui/window/Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

using namespace quillora;
using namespace quillora::test;

namespace {
// One per test: tc keeps the context alive for the test's length, and help is the window that
// context's window set hands out.
struct HelpFixture
{
    TestContext tc;
    HelpWindow* help = nullptr;
    HelpFixture()
    {
        help = tc.ctx().windows().get<HelpWindow>();
        help->show();
    }
    void click(const char* name) const { test::click(child(help, name)); }
    // A pointer move over a control with no button held, as the mouse gives while passing over it.
    void hover(const char* name) const { test::hover(child(help, name), QPoint(5, 10)); }
    // Keeps only the text before the first CRLF, trimmed, so the 24 leading spaces of the head
    // line drop: "                        ◎ T ◎\r\n    a" gives "◎ T ◎".
    QString title() const { return help->topicText().section(QStringLiteral("\r\n"), 0, 0).trimmed(); }
};
} // namespace

class TestHelpWindow : public QObject
{
    Q_OBJECT
private slots:
    // Each row names a help file and the number of paragraphs helpParagraphs must return for it.
    void helpTextsAreComplete_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("paragraphs");
        QTest::newRow("history") << "history.txt" << 5;
        QTest::newRow("intro") << "intro.txt" << 8;
        QTest::newRow("intro, load form") << "intro-load.txt" << 8;
        QTest::newRow("sign-in") << "signin.txt" << 3;
        QTest::newRow("notes") << "notes.txt" << 17;
        QTest::newRow("music") << "music.txt" << 3;
        QTest::newRow("time") << "time.txt" << 2;
        QTest::newRow("glossary") << "glossary.txt" << 2;
        QTest::newRow("vocabulary") << "vocabulary.txt" << 1;
    }
    void helpTextsAreComplete()
    {
        QFETCH(QString, file);
        QFETCH(int, paragraphs);
        const QStringList text = helpParagraphs(file.toLatin1().constData(), "mbtkzo");
        QCOMPARE(text.size(), paragraphs);
        for (const QString& p : text) {
            // Every paragraph is indented by exactly four spaces; a fifth leading space fails the
            // check as surely as too few.
            QVERIFY2(p.startsWith("    ") && !p.startsWith("     "), qPrintable(p));
            // No carriage return may remain inside a paragraph, and the literal {initial} must not
            // survive into the text.
            QVERIFY(!p.contains('\r') && !p.contains("{initial}"));
        }
    }

    // A help file that is not compiled in is a fault of the build: said aloud, not an empty page.
    void missingHelpFileIsReported()
    {
        // Catches the critical message while this object lives; count() then proves it was raised
        // exactly once.
        test::ExpectedCritical missing(QStringLiteral("help file nothing.txt is not compiled"));
        QVERIFY(helpParagraphs("nothing.txt", "x").isEmpty());
        QCOMPARE(missing.count(), 1);
    }

    // Each topic is found by its id, whatever its title says.
    void topicsAreFoundByTheirId()
    {
        // Walks every id from 0 up to HelpTopicCount - 1 and requires the topic returned to carry
        // the id it was asked for.
        for (int i = 0; i < HelpTopicCount; ++i)
            QCOMPARE(helpTopic(HelpTopicId(i)).id, HelpTopicId(i));
        QCOMPARE(helpTopic(HelpTopicId::SignIn).title, QStringLiteral("登陆简介"));
    }

    void quotedParagraphsAreVerbatim()
    {
        const QStringList notes = helpParagraphs("notes.txt", "x");
        QCOMPARE(notes[3], QString("    四、读取日记前，请先在日记列表内进行选择。"));
        QCOMPARE(notes[4], QString("    五、软件共有两种运行隐藏方式，可选。"));
        QCOMPARE(notes[6], QString("    七、界面、文字的颜色、字号可点击“字”按钮进行调整。"));
        QCOMPARE(notes[8], QString("    九、窗口人物动态隐藏后，可通过双击人物进行还原。"));
        const QString numerals[] = {"一", "二",   "三",   "四",   "五",   "六",   "七",   "八",  "九",
                                    "十", "十一", "十二", "十三", "十四", "十五", "十六", "十七"};
        // Seventeen notes numbered 一 to 十七, each followed by 、, which matches the count of 17
        // required of notes.txt above.
        for (int i = 0; i < 17; ++i)
            QVERIFY(notes[i].startsWith("    " + numerals[i] + "、"));
        // The writing windows' keys are all named in the notes.
        for (const char* key : {"Ctrl+S", "Ctrl+N", "Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "Ctrl+B", "Ctrl+I",
                                "Ctrl+U", "Ctrl+A", "Esc", "Ctrl+F", "Ctrl+D", "Ctrl+P", "Ctrl+Shift+P"})
            QVERIFY2(notes[15].contains(QLatin1String(key)), key);
        QCOMPARE(helpParagraphs("music.txt", "x").last(),
                 QString("    "
                         "说明一下，如果您的音箱没有问题，声卡也没有问题，但是听不到音乐；说明您把它拷贝到了"
                         "中文名称的文件夹中了。"));
        QCOMPARE(helpParagraphs("time.txt", "x").first(),
                 QString("    对时间的自动键入也是“Quillora”软件的一个特色。"));
        const QStringList intro = helpParagraphs("intro.txt", "x");
        const QStringList load = helpParagraphs("intro-load.txt", "x");
        QCOMPARE(intro[0], QString("    所谓“Quillora”，仅是一个名称而已，世界上从来不存在真正的秘密。"));
        QCOMPARE(intro[1], QString("    这个版本的帮助是一位非常要好的小朋友帮忙写的："));
        QCOMPARE(load[1], QString("    "
                                  "本人不善言谈，因此这个版本的帮助是一位非常要好的小朋友在2002年帮忙写的，多"
                                  "年来一直沿用至今："));
        // The load form of the intro differs from the plain intro only at paragraphs 1 and 7.
        for (int i : {0, 2, 3, 4, 5, 6})
            QCOMPARE(load[i], intro[i]);
        QVERIFY(intro[7].contains("7.6") && !load[7].contains("7.6"));
        const QStringList glossary = helpParagraphs("glossary.txt", "x");
        for (const char* choice : {"“中英文加入”", "“中文加入”", "“英文加入”"})
            QVERIFY(glossary.join("").contains(QString::fromUtf8(choice)));
    }

    void topicsJoinTheirParagraphsAsTheySay()
    {
        // Head is 24 spaces, the title between ◎ marks, then CRLF. All breaks after every
        // paragraph, None runs them on, and AfterFirst breaks only after the first.
        const QString head = QString(24, ' ') + "◎ T ◎\r\n";
        QCOMPARE(composeTopicText("T", {"    a", "    b", "    c"}, ParagraphBreaks::All),
                 head + "    a\r\n    b\r\n    c");
        QCOMPARE(composeTopicText("T", {"    a", "    b", "    c"}, ParagraphBreaks::None),
                 head + "    a    b    c");
        QCOMPARE(composeTopicText("T", {"    a", "    b", "    c"}, ParagraphBreaks::AfterFirst),
                 head + "    a\r\n    b    c");
    }

    void loadsOnTopCentredWithTheLoadFormOfTheIntro()
    {
        HelpFixture f;
        // 502 × 357 pixels, centred on a 1280 × 800 screen: x = 640 - 251 = 389 and y = 400 - 178
        // = 222, where 178 is half of 357 rounded down.
        QCOMPARE(f.help->size(), QSize(502, 357));
        QCOMPARE(f.help->pos(), QPoint(1280 / 2 - 251, 800 / 2 - 178));
        QVERIFY(isKeptOnTop(f.help));
        QVERIFY(!f.help->dragger());
        QVERIFY(f.help->topicText().startsWith(QString(24, ' ') + "◎ 软件简介 ◎\r\n    所谓“Quillora”"));
        QVERIFY(f.help->topicText().contains("在2002年帮忙写的"));
        // The panel that Picture16 opens starts hidden, and Label1, which holds the text, sits
        // inside Picture13.
        QVERIFY(!child(f.help, "Picture15")->isVisible());
        QCOMPARE(child(f.help, "Label1")->parentWidget()->objectName(), QString("Picture13"));
    }

    // Rows give the topic button, the title it must show, and whether choosing it puts the scroll
    // back to 0 or leaves it where it was.
    void topicButtonsKeepOrResetTheScroll_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("resets");
        QTest::newRow("制作花絮") << "Picture3"
                                  << "制作花絮" << true;
        QTest::newRow("软件简介") << "Picture10"
                                  << "软件简介" << false;
        QTest::newRow("登陆简介") << "Picture2"
                                  << "登陆简介" << false;
        QTest::newRow("操作说明") << "Picture4"
                                  << "操作说明" << true;
        QTest::newRow("音乐控制") << "Picture8"
                                  << "音乐控制" << true;
        QTest::newRow("时间键入") << "Picture9"
                                  << "时间键入" << true;
        QTest::newRow("中英文键入") << "Picture11"
                                    << "中英文键入" << false;
        QTest::newRow("词汇工具箱") << "Picture12"
                                    << "词汇工具箱" << false;
    }
    void topicButtonsKeepOrResetTheScroll()
    {
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(bool, resets);
        HelpFixture f;
        // Two clicks on Image1 take 100 twips each, giving -200, so a reset can be told apart from
        // a kept scroll.
        f.click("Image1");
        f.click("Image1");
        QCOMPARE(f.help->textTopTw(), -200);
        f.click("Picture16");
        QVERIFY(child(f.help, "Picture15")->isVisible());
        f.click(button.toLatin1().constData());
        QCOMPARE(f.title(), "◎ " + title + " ◎");
        QCOMPARE(f.help->textTopTw(), resets ? 0 : -200);
        // The label's pixel y follows textTopTw: 0, or -200 twips converted by px.
        QCOMPARE(child(f.help, "Label1")->y(), resets ? 0 : -px(200));
        QVERIFY(!child(f.help, "Picture15")->isVisible());
    }

    void barsScrollByHoverAndClickWithoutBounds()
    {
        HelpFixture f;
        // Each hover on Image1 moves 10 twips, so three give -30; a hover on Image2 moves back 10,
        // to -20.
        f.hover("Image1");
        f.hover("Image1");
        f.hover("Image1");
        QCOMPARE(f.help->textTopTw(), -30);
        f.hover("Image2");
        QCOMPARE(f.help->textTopTw(), -20);
        f.click("Image2"); // the click's own moves do not scroll; the click moves 100
        QCOMPARE(f.help->textTopTw(), 80);
        // 200 more clicks of 100 each carry 80 to 20080; no upper bound stops them.
        for (int i = 0; i < 200; ++i)
            f.click("Image2");
        QCOMPARE(f.help->textTopTw(), 20080);
        f.click("Image3");
        QCOMPARE(f.help->textTopTw(), 0);
    }

    void noteBreaksAndRunOnTopics()
    {
        HelpFixture f;
        f.click("Picture4");
        // One break after the title and one between each pair of the 17 notes, 16 in all, which
        // makes 17.
        QCOMPARE(f.help->topicText().count("\r\n"), 17); // after the title and after each note but the last
        QVERIFY(!f.help->topicText().endsWith("\r\n"));
        // Picture11 shows a single break, the title's, so its paragraphs run on; Picture3 has two,
        // the title's and one after its first paragraph.
        f.click("Picture11");
        QCOMPARE(f.help->topicText().count("\r\n"), 1);
        f.click("Picture3");
        QCOMPARE(f.help->topicText().count("\r\n"), 2);
    }

    void advertisementLinksOpenTheMakersPages()
    {
        HelpFixture f;
        f.click("Picture16");
        // Label2 and Label3 each hand the shell one link; the stub records them in opened, and
        // they must be two different valid URLs.
        f.click("Label2");
        f.click("Label3");
        QCOMPARE(f.tc.shell().opened.size(), 2);
        QVERIFY(f.tc.shell().opened[0].isValid() && f.tc.shell().opened[1].isValid());
        QVERIFY(f.tc.shell().opened[0] != f.tc.shell().opened[1]);
    }

    void closeHidesAndKeepsTopicAndScroll()
    {
        HelpFixture f;
        f.click("Picture9");
        f.click("Image1");
        // Picture1 only hides the window: it stays loaded, and showing it again keeps the time
        // topic and the -100 scroll while centring it across 1000 pixels, giving x = 249.
        f.click("Picture1");
        QVERIFY(!f.help->isVisible());
        QVERIFY(f.tc.ctx().windows().isLoaded<HelpWindow>());
        f.help->showCentredAcross(1000);
        QCOMPARE(f.title(), QString("◎ 时间键入 ◎"));
        QCOMPARE(f.help->textTopTw(), -100);
        QCOMPARE(f.help->x(), (1000 - 502) / 2);
    }
};

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
