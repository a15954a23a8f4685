// The browse window with the main window: the text in and back, the phrase lists and their buttons,
// a click that appends a phrase, the speeds, the scrolling and the width of the text.
#include "Drive.h"
#include "TestContext.h"
#include "library/PhraseLibrary.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/help/VIEWb.h"
#include "ui/main/Form1.h"
#include "ui/window/FacedPanel.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace quillora;
using quillora::test::child;
using quillora::test::click;

class BrowseWindowTest : public QObject
{
    Q_OBJECT

private:
    // A fresh context is made in init and destroyed in cleanup, so window and library state never
    // carry over from one test to the next.
    std::unique_ptr<test::TestContext> env;
    Form1* main = nullptr;

    // Opens the browse window on the main window's text, as the main window's third hide mode does.
    VIEWb* open()
    {
        // The view comes from the context's window registry, and the main window is hidden before
        // the view is shown.
        auto* view = env->ctx().windows().get<VIEWb>();
        main->hide();
        view->show();
        return view;
    }

    PictureButton* button(VIEWb* view, const char* name) const
    {
        // Looks the button up by object name among all descendants of the view.
        return view->findChild<PictureButton*>(QString::fromLatin1(name));
    }

    static QStringList listed(const QListWidget* list)
    {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->item(i)->text();
        return entries;
    }

    static void clickEntry(QListWidget* list, int row)
    {
        QListWidgetItem* item = list->item(row);
        // Scrolling to the row first puts it inside the viewport, so visualItemRect gives a point
        // the click can reach; rows far down, such as 296, need this.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

    // Where the bottom of the text's last line is, in the frame's pixels.
    static int lastLineBottom(VIEWb* view)
    {
        // The caret rectangle at the document end gives the bottom of the last line in viewport
        // pixels, mapped into Picture1, the frame that holds the text box; a value above the
        // frame's height means the end is out of sight.
        QTextCursor end(view->Text1->document());
        end.movePosition(QTextCursor::End);
        const QRect caret = view->Text1->cursorRect(end);
        return view->Text1->viewport()->mapTo(view->Picture1, caret.bottomLeft()).y();
    }

private slots:
    void init()
    {
        env = std::make_unique<test::TestContext>();
        // The sign-in mode is set to User before the main window is created.
        env->ctx().state().signInMode = SignInMode::User;
        main = env->ctx().windows().get<Form1>();
        main->show();
    }
    void cleanup() { env.reset(); }

    void opensOnThePlainTextInTheBodysLook()
    {
        // The body gets a line break, a bold run and a back colour, and its font is set to
        // 12-point bold.
        child<RichTextControl>(main, "Rich1")->setText(QStringLiteral("第一行\r\n第二行 bold"));
        child<RichTextControl>(main, "Rich1")->setSelStart(4);
        child<RichTextControl>(main, "Rich1")->setSelLength(3);
        child<RichTextControl>(main, "Rich1")->setSelBold(true);
        child<RichTextControl>(main, "Rich1")->setBackColor(QColor(255, 250, 232));
        QFont font = child<RichTextControl>(main, "Rich1")->font();
        font.setPointSizeF(12);
        font.setBold(true);
        child<RichTextControl>(main, "Rich1")->setFont(font);
        // The phrase library is not built until the browse window opens.
        QVERIFY(!env->ctx().phraseLibraryBuilt());

        VIEWb* view = open();
        // Text1 shows the line break as "\n", while text() gives the original "\r\n"; the font's
        // family, size and weight and the back colour of both Text1 and the frame come from the
        // body.
        QCOMPARE(view->Text1->toPlainText(), QStringLiteral("第一行\n第二行 bold"));
        QCOMPARE(view->text(), QStringLiteral("第一行\r\n第二行 bold"));
        QCOMPARE(view->Text1->font().family(), font.family());
        QCOMPARE(view->Text1->font().pointSizeF(), 12.0);
        QVERIFY(view->Text1->font().bold());
        QCOMPARE(view->Text1->palette().color(QPalette::Base), QColor(255, 250, 232));
        QCOMPARE(view->Picture1->palette().color(QPalette::Window), QColor(255, 250, 232));
        QVERIFY(env->ctx().phraseLibraryBuilt());

        // On opening, the list panel is hidden, the comment buttons show and the sentence buttons
        // do not, scrolling is off with a 1000 ms interval, and the marker and text box are at
        // their starting positions in twips.
        QVERIFY(!view->Picture6->isVisible());
        QVERIFY(view->Picture15->isVisible());
        QVERIFY(!view->Picture17->isVisible());
        QVERIFY(!view->isScrolling());
        QCOMPARE(view->scrollInterval(), 1000);
        QCOMPARE(view->Image3->pos(), pointTw(1420, 5415));
        QCOMPARE(view->Text1->geometry(), rectTw(0, 0, 7455, 6945));
        const QSize screen = env->ctx().screen().size();
        // Centred on the context's screen using integer halves of each size.
        QCOMPARE(view->pos(),
                 QPoint(screen.width() / 2 - view->width() / 2, screen.height() / 2 - view->height() / 2));
    }

    void eachButtonListsItsPhrases_data()
    {
        QTest::addColumn<QByteArray>("opener");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<int>("which"); // a comment list 1..5, or 6 English, 7 Chinese, 8 both
        QTest::newRow("教师专用评语输入") << QByteArray("Picture14") << QByteArray() << 1;
        QTest::newRow("幼儿评语") << QByteArray("Picture14") << QByteArray("Picture12") << 1;
        QTest::newRow("小学评语") << QByteArray("Picture14") << QByteArray("Picture10") << 2;
        QTest::newRow("初中评语") << QByteArray("Picture14") << QByteArray("Picture9") << 3;
        QTest::newRow("高中评语") << QByteArray("Picture14") << QByteArray("Picture8") << 4;
        QTest::newRow("通用评语大全") << QByteArray("Picture14") << QByteArray("Picture7") << 5;
        QTest::newRow("英语900句输入") << QByteArray("Picture16") << QByteArray() << 6;
        QTest::newRow("英文900句输入") << QByteArray("Picture16") << QByteArray("Picture18") << 6;
        QTest::newRow("中文900句输入") << QByteArray("Picture16") << QByteArray("Picture19") << 7;
        QTest::newRow("中英文900句输入") << QByteArray("Picture16") << QByteArray("Picture20") << 8;
    }
    void eachButtonListsItsPhrases()
    {
        QFETCH(QByteArray, opener);
        QFETCH(QByteArray, list);
        QFETCH(int, which);
        VIEWb* view = open();
        click(button(view, opener.constData()));
        // Rows with no list button press only the opener and check the list it shows by default:
        // comment list 1, or the English sentences.
        if (!list.isEmpty())
            click(button(view, list.constData()));
        QVERIFY(view->Picture6->isVisible());

        const PhraseLibrary& library = env->ctx().phraseLibrary();
        const QStringList shown = listed(view->List1);
        if (which <= 5) {
            QCOMPARE(shown, library.comments(CommentList(which)));
        } else if (which == 6) {
            QCOMPARE(shown, library.englishSentences());
        } else if (which == 7) {
            QCOMPARE(shown, library.chineseSentences());
        } else {
            // The combined list interleaves the 900 pairs, English at 2i and Chinese at 2i+1, so
            // row 1000 is English 500 and row 1799 is Chinese 899.
            QCOMPARE(shown.size(), 1800);
            QCOMPARE(shown[0], library.english(0));
            QCOMPARE(shown[1], library.chinese(0));
            QCOMPARE(shown[1000], library.english(500));
            QCOMPARE(shown[1799], library.chinese(899));
        }
        // The comment buttons and the sentence buttons take turns in the same place.
        const bool sentences = which > 5;
        QCOMPARE(view->Picture17->isVisible(), sentences);
        QCOMPARE(view->Picture15->isVisible(), !sentences);
        // When the sentence buttons show, they sit at a fixed position in twips.
        if (sentences)
            QCOMPARE(view->Picture17->pos(), pointTw(520, 3860));
    }

    void aClickedPhraseGoesRightAfterTheLastCharacter_data()
    {
        QTest::addColumn<QString>("text");
        // The body ends in the middle of a word, after a line break, or is empty.
        QTest::newRow("in the middle of a word") << QStringLiteral("我们今天学了 wor");
        QTest::newRow("after a line break") << QStringLiteral("第一段\r\n");
        QTest::newRow("an empty text") << QString();
    }
    void aClickedPhraseGoesRightAfterTheLastCharacter()
    {
        QFETCH(QString, text);
        child<RichTextControl>(main, "Rich1")->setText(text);
        VIEWb* view = open();
        click(view->Picture16);
        const QString sentence = view->List1->item(7)->text();
        clickEntry(view->List1, 7);
        // The phrase goes right after the last character with no space or line break added; the
        // panel then closes and focus returns to Text1.
        QCOMPARE(view->text(), text + sentence);
        QVERIFY(!view->Picture6->isVisible());
        QCOMPARE(view->focusWidget(), view->Text1);

        // The next phrase comes after the first one, again without a separator.
        click(view->Picture14);
        // Picture8 shows comment list 4 (see the data rows above), and its row 296 is appended
        // straight after the sentence.
        click(view->Picture8);
        const QString comment = view->List1->item(296)->text();
        clickEntry(view->List1, 296);
        QCOMPARE(view->text(), text + sentence + comment);
    }

    void theListPanelCoversTheTextUntilClosed()
    {
        child<RichTextControl>(main, "Rich1")->setText(QStringLiteral("正文"));
        VIEWb* view = open();
        click(view->Picture14);
        QVERIFY(view->Picture6->isVisible());
        // What shows over the text frame is the list.
        for (const QPoint& spot :
             {view->Picture1->geometry().topLeft() + QPoint(2, 2), view->Picture1->geometry().center(),
              view->Picture1->geometry().bottomRight() - QPoint(2, 2)})
            QVERIFY(view->Picture6->isAncestorOf(view->childAt(spot)));
        // Picture21 closes the panel without changing the text.
        click(view->Picture21);
        QVERIFY(!view->Picture6->isVisible());
        QCOMPARE(view->text(), QStringLiteral("正文"));
        QCOMPARE(view->focusWidget(), view->Text1);
    }

    void leavingHandsTheTextBackAsAChange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("nothing typed") << QString();
        QTest::newRow("a line typed") << QStringLiteral(" and more");
    }
    void leavingHandsTheTextBackAsAChange()
    {
        QFETCH(QString, typed);
        child<RichTextControl>(main, "Rich1")->setText(QStringLiteral("Dear diary,\r\nrain all day."));
        child<RichTextControl>(main, "Rich1")->setSelStart(0);
        child<RichTextControl>(main, "Rich1")->setSelLength(4);
        child<RichTextControl>(main, "Rich1")->setSelBold(true);
        // Picture3 on the main window saves, so isChanged starts out false; leaving the view must
        // set it again even when nothing was typed.
        click(child<PictureButton>(main, "Picture3")); // saved: nothing is changed now
        QVERIFY(!main->isChanged());

        VIEWb* view = open();
        QTextCursor end(view->Text1->document());
        end.movePosition(QTextCursor::End);
        view->Text1->setTextCursor(end);
        QTest::keyClicks(view->Text1, typed);
        // Picture13 leaves the view.
        click(view->Picture13);

        const QString expected = QStringLiteral("Dear diary,\r\nrain all day.") + typed;
        // The text comes back as plain text, so the four bold characters lose their bold; the main
        // window shows again, and the view unloads later, which is why the last check waits.
        QCOMPARE(child<RichTextControl>(main, "Rich1")->Text(), expected);
        QVERIFY(main->isChanged());
        child<RichTextControl>(main, "Rich1")->setSelStart(0);
        child<RichTextControl>(main, "Rich1")->setSelLength(4);
        QCOMPARE(child<RichTextControl>(main, "Rich1")->SelBold(),
                 std::optional<bool>(false)); // it came back as plain text
        QVERIFY(main->isVisible());
        QVERIFY(!view->isVisible());
        QTRY_VERIFY(!env->ctx().windows().isLoaded(QStringLiteral("VIEWb")));

        // One Ctrl+Z in the main window brings the entry back as it was.
        child<RichTextControl>(main, "Rich1")->undo();
        QCOMPARE(child<RichTextControl>(main, "Rich1")->Text(),
                 QStringLiteral("Dear diary,\r\nrain all day."));
        child<RichTextControl>(main, "Rich1")->setSelStart(0);
        child<RichTextControl>(main, "Rich1")->setSelLength(4);
        QCOMPARE(child<RichTextControl>(main, "Rich1")->SelBold(), std::optional<bool>(true));
    }

    void theNextOpeningStartsAfresh()
    {
        VIEWb* view = open();
        // Label6, Picture2 and Picture5 change the speed and width and start scrolling; after
        // leaving, a new view opens with every default again, so none of these survive between
        // openings.
        click(view->Label6);
        click(view->Picture2);
        click(view->Picture5);
        click(view->Picture13);
        QTRY_VERIFY(!env->ctx().windows().isLoaded(QStringLiteral("VIEWb")));
        view = open();
        QVERIFY(!view->isScrolling());
        QCOMPARE(view->scrollInterval(), 1000);
        QCOMPARE(view->textWidthTw(), VIEWb::TextWidthTw);
        QCOMPARE(view->Image3->pos(), pointTw(1420, 5415));
    }

    void closedByTheWindowSystemItStillHandsTheTextBack()
    {
        child<RichTextControl>(main, "Rich1")->setText(QStringLiteral("旧"));
        VIEWb* view = open();
        view->Text1->setPlainText(QStringLiteral("新"));
        // A close that does not come from Picture13 still hands the text back and shows the main
        // window.
        view->close();
        QCOMPARE(child<RichTextControl>(main, "Rich1")->Text(), QStringLiteral("新"));
        QVERIFY(main->isVisible());
        QTRY_VERIFY(!env->ctx().windows().isLoaded(QStringLiteral("VIEWb")));
    }

    void speedsSetThePaceWithoutStartingOrStopping_data()
    {
        QTest::addColumn<QByteArray>("area");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("markerX"); // -1: the marker stays
        // Each area sets an interval; the three top labels also move the marker to an x in twips,
        // while the bottom ones, marked -1, leave it at 1960, where 中速 put it.
        QTest::newRow("低速") << QByteArray("Label1") << 1000 << 1440;
        QTest::newRow("中速") << QByteArray("Label5") << 600 << 1960;
        QTest::newRow("高速") << QByteArray("Label6") << 200 << 2500;
        QTest::newRow("bottom, slow") << QByteArray("Label2") << 1000 << -1;
        QTest::newRow("bottom, brisk") << QByteArray("Label3") << 300 << -1;
    }
    void speedsSetThePaceWithoutStartingOrStopping()
    {
        QFETCH(QByteArray, area);
        QFETCH(int, interval);
        QFETCH(int, markerX);
        VIEWb* view = open();
        // Label5 first sets 600, so even the rows that end at 1000 change the interval.
        click(view->Label5); // 中速 first, so every row changes something
        click(button(view, area.constData()));
        QCOMPARE(view->scrollInterval(), interval);
        QVERIFY(!view->isScrolling());
        QCOMPARE(view->Image3->pos(), pointTw(markerX < 0 ? 1960 : markerX, 5415));

        // Picture5 starts scrolling at the interval already chosen; a speed chosen during
        // scrolling applies at once and scrolling carries on.
        click(view->Picture5);
        QVERIFY(view->isScrolling());
        QCOMPARE(view->scrollInterval(), interval);
        // While scrolling, a new speed takes effect at once and the scrolling goes on.
        click(view->Label6);
        QVERIFY(view->isScrolling());
        QCOMPARE(view->scrollInterval(), 200);
    }

    void scrollingStopsWhenTheLastLineIsInView()
    {
        QStringList lines;
        for (int i = 1; i <= 80; ++i)
            lines << QStringLiteral("第%1行").arg(i);
        child<RichTextControl>(main, "Rich1")->setText(lines.join(QStringLiteral("\r\n")));
        VIEWb* view = open();
        const int frameHeight = view->Picture1->height();
        // The eighty lines must reach beyond the frame before scrolling begins, or the stop check
        // below would prove nothing.
        QVERIFY(lastLineBottom(view) > frameHeight);

        click(view->Picture5);
        // Starting enlarges the text box to ScrollingHeightTw, and each tick moves its top up, so
        // the first tick leaves it at -40 twips.
        QCOMPARE(view->textHeightTw(), VIEWb::ScrollingHeightTw);
        QCOMPARE(view->Text1->height(), px(VIEWb::ScrollingHeightTw));
        view->Timer1Tick();
        QCOMPARE(view->textTopTw(), -40);
        QCOMPARE(view->Text1->y(), px(-40));

        int ticks = 1;
        // The loop is capped so that a scroll which never ends fails instead of hanging.
        while (view->isScrolling() && ticks < 100000) {
            view->Timer1Tick();
            ++ticks;
        }
        QVERIFY(!view->isScrolling());
        const int bottom = lastLineBottom(view);
        // Scrolling stops once the last line lies within the frame, and less than two steps short
        // of its bottom edge.
        QVERIFY2(bottom <= frameHeight, qPrintable(QString::number(bottom)));
        QVERIFY2(bottom > frameHeight - px(2 * VIEWb::ScrollStepTw), qPrintable(QString::number(bottom)));
        QVERIFY(view->Text1->y() < 0);
        const int top = view->textTopTw();
        view->Timer1Tick(); // a stray tick moves nothing once the end is in view
        QCOMPARE(view->textTopTw(), top);

        // Picture4 stops scrolling and puts the box back at the top with its starting geometry.
        click(view->Picture4);
        QVERIFY(!view->isScrolling());
        QCOMPARE(view->Text1->geometry(), rectTw(0, 0, 7455, 6945));
        QVERIFY(lastLineBottom(view) > frameHeight); // back at the top, the end out of sight again
    }

    void aShortTextDoesNotMove()
    {
        child<RichTextControl>(main, "Rich1")->setText(QStringLiteral("短短一行"));
        VIEWb* view = open();
        click(view->Picture5);
        view->Timer1Tick();
        // When the last line is already in view, the first tick stops scrolling without moving the
        // text.
        QVERIFY(!view->isScrolling());
        QCOMPARE(view->textTopTw(), 0);
    }

    void theTextWidensAndNarrowsWithinItsBounds()
    {
        VIEWb* view = open();
        // Each Picture2 click widens the box by 80 twips from 7455, so seven clicks give 8015;
        // widening goes on while the width is under 8055, so one more step reaches 8095 and the
        // two clicks after it do nothing.
        for (int i = 0; i < 7; ++i)
            click(view->Picture2);
        QCOMPARE(view->textWidthTw(), 8015);
        click(view->Picture2); // 8015 is still narrower than 8055: one more step
        click(view->Picture2);
        click(view->Picture2);
        QCOMPARE(view->textWidthTw(), 8095);
        // The left edge moves 40 twips per step, half the widening, so eight steps give -320 and
        // the box grows on both sides.
        QCOMPARE(view->textLeftTw(), -320);
        // The frame has grown with the box to both sides: every line starts in view, the scroll bar
        // stays at its right edge, and the list panel still covers the frame.
        QCOMPARE(view->Picture1->geometry(), rectTw(3760 - 320, 520, 8095, 6960));
        QCOMPARE(view->Text1->geometry(), rectTw(0, 0, 8095, 6945));
        QVERIFY(view->rect().contains(view->Picture1->geometry()));
        click(view->Picture14);
        QVERIFY(view->Picture6->x() <= view->Picture1->x() + 1);
        QVERIFY(view->Picture6->geometry().right() >= view->Picture1->geometry().right());
        click(view->Picture21);

        // A hundred and twenty narrowing clicks leave the width at 95 twips and the left edge at
        // 3680, and the frame goes back to 7450 wide at 3760.
        for (int i = 0; i < 120; ++i)
            click(view->Picture3);
        QCOMPARE(view->textWidthTw(), 95);
        QCOMPARE(view->textLeftTw(), 3680);
        QCOMPARE(view->Picture1->geometry(), rectTw(3760, 520, 7450, 6960));
        // From the narrowest width one widening step adds 80 and moves the left edge by 40: 175
        // wide at 3640.
        click(view->Picture2);
        QCOMPARE(view->textWidthTw(), 175);
        QCOMPARE(view->textLeftTw(), 3640);
    }
};

QTEST_MAIN(BrowseWindowTest)
#include "tst_browsewindow.moc"
