/*
 * Drives the sign-in window's start screens through a fixture that writes the saved choice file
 * and sets the test clock before the window is fetched, so the window reads both on load. The
 * tests check four things: which picture a saved number chooses, the zodiac choice for a given
 * day, the moving dots that run only with picture 2, and what saving writes back. The holder
 * string tracks the current choice: "3" after the zodiac click, empty when there is no file or
 * after sign-in, and the save writes it as the file's first line.
 */
#include "Drive.h"
#include "SignInFixture.h"
#include "app/MovingDots.h"
#include "app/StartScreens.h"
#include "library/PictureStore.h"
#include "ui/window/Twips.h"

#include <QTest>
#include <QTimer>

using namespace quillora;
using namespace quillora::test;

namespace {
// A sign-in window loaded after uia.txt was given the bytes (and the clock the day).
struct StartFixture
{
    TestContext tc;
    SignInWindow* dglu = nullptr;

    // The file is written and the clock set before get<SignInWindow>() so the window loads with
    // these bytes and this day; the default day is used when a test does not care.
    explicit StartFixture(const QByteArray& uia, QDate today = QDate(2026, 5, 4))
    {
        writeBytes(tc.ctx().layout().startScreenFile(), uia);
        tc.clock().set(QDateTime(today, QTime(8, 0)));
        dglu = tc.ctx().windows().get<SignInWindow>();
        dglu->show();
    }
    void click(const char* name) const { test::click(child(dglu, name)); }
    bool shows(const QString& picture)
    {
        // Pictures are compared pixel for pixel as images, since two pixmaps of the same picture
        // need not compare equal.
        return dglu->face().toImage() == tc.ctx().pictures().picture(picture).toImage();
    }
    QString restoreTip() const { return child(dglu, "Image1")->toolTip(); }
    QByteArray uia() { return fileBytes(tc.ctx().layout().startScreenFile()); }
};
} // namespace

class TestStartScreens : public QObject
{
    Q_OBJECT
private slots:
    void zodiacTable_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("picture"); // 0: no row matches
        QTest::addColumn<QString>("sign");
        QTest::newRow("1 Feb") << QDate(2026, 2, 1) << 1 << "水瓶座";
        QTest::newRow("19 Jan") << QDate(2026, 1, 19) << 12 << "摩羯座";
        QTest::newRow("20 Jan") << QDate(2026, 1, 20) << 1 << "水瓶座";
        QTest::newRow("19 Feb") << QDate(2026, 2, 19) << 2 << "双鱼座";
        QTest::newRow("21 Mar") << QDate(2026, 3, 21) << 3 << "白羊座";
        // A day that matches no row gives no pick at all, so the zodiac choice keeps whatever
        // picture is showing.
        QTest::newRow("20 Apr keeps") << QDate(2026, 4, 20) << 0 << "";
        QTest::newRow("21 Apr") << QDate(2026, 4, 21) << 4 << "金牛座";
        QTest::newRow("23 Sep") << QDate(2026, 9, 23) << 9 << "天秤座";
        QTest::newRow("23 Oct keeps") << QDate(2026, 10, 23) << 0 << "";
        // On 22 Nov two rows match, and the later one (picture 11) is the one returned.
        QTest::newRow("22 Nov: later row wins") << QDate(2026, 11, 22) << 11 << "射手座";
        QTest::newRow("22 Dec") << QDate(2026, 12, 22) << 12 << "摩羯座";
        QTest::newRow("31 Dec") << QDate(2026, 12, 31) << 12 << "摩羯座";
    }
    void zodiacTable()
    {
        QFETCH(QDate, day);
        QFETCH(int, picture);
        QFETCH(QString, sign);
        // The tooltip is built from the sign's name, so both the picture number and the text are
        // checked whenever a pick exists.
        const std::optional<ZodiacPick> pick = XZHF(day);
        QCOMPARE(pick.has_value(), picture != 0);
        if (pick) {
            QCOMPARE(pick->picture, picture);
            QCOMPARE(pick->tooltip, QString("星座启动界面，本月为%1，单击还原").arg(sign));
        }
    }

    void zodiacChoiceShowsTheDaysPicture_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("zodiac");
        QTest::addColumn<QString>("tip");
        QTest::newRow("1 Feb") << QDate(2026, 2, 1) << 1 << "星座启动界面，本月为水瓶座，单击还原";
        QTest::newRow("22 Nov") << QDate(2026, 11, 22) << 11 << "星座启动界面，本月为射手座，单击还原";
    }
    void zodiacChoiceShowsTheDaysPicture()
    {
        QFETCH(QDate, day);
        QFETCH(int, zodiac);
        QFETCH(QString, tip);
        StartFixture f("1\r\n", day);
        f.click("Image3");
        QVERIFY(f.shows(zodiacPictureName(zodiac)));
        QCOMPARE(f.restoreTip(), tip);
        // Choosing the zodiac screen sets the holder to "3", the number saved for it rather than
        // the sign's picture number.
        QCOMPARE(f.dglu->startScreens().holder(), QString("3"));
    }

    void aDayWithoutASignKeepsThePicture()
    {
        // With no sign for 20 Apr, clicking the zodiac choice leaves picture 4 and only changes
        // the restore tooltip.
        StartFixture f("4\r\n", QDate(2026, 4, 20));
        QVERIFY(f.shows(startPictureName(4)));
        f.click("Image3");
        QVERIFY(f.shows(startPictureName(4)));
        QCOMPARE(f.restoreTip(), QString("还原启动界面"));
    }

    void savedNumberPicksThePicture_data()
    {
        QTest::addColumn<QByteArray>("uia");
        QTest::addColumn<int>("picture");
        // The leading number after blanks is read and any trailing text is ignored; an empty file,
        // non-digits, 0, 15 or a number too big to hold all fall back to picture 1.
        QTest::newRow("4") << QByteArray("4\r\n") << 4;
        QTest::newRow("14 with more lines") << QByteArray("14\r\n7\r\n") << 14;
        QTest::newRow("leading blanks") << QByteArray("  9\r\n") << 9;
        QTest::newRow("digits then text") << QByteArray("12abc") << 12;
        QTest::newRow("empty") << QByteArray("") << 1;
        QTest::newRow("not a number") << QByteArray("abc\r\n") << 1;
        QTest::newRow("out of range") << QByteArray("15\r\n") << 1;
        QTest::newRow("zero") << QByteArray("0\r\n") << 1;
        QTest::newRow("huge") << QByteArray("99999999999999999999\r\n") << 1;
    }
    void savedNumberPicksThePicture()
    {
        QFETCH(QByteArray, uia);
        QFETCH(int, picture);
        StartFixture f(uia);
        QVERIFY(f.shows(startPictureName(picture)));
        // The dots run only for picture 2, so none of these saved numbers may start them.
        QVERIFY(!f.dglu->dots().isRunning());
    }

    void missingFileLeavesTheStandardPicture()
    {
        TestContext tc;
        QFile::remove(tc.ctx().layout().startScreenFile());
        auto* dglu = tc.ctx().windows().get<SignInWindow>();
        QVERIFY(dglu->face().toImage() == tc.ctx().pictures().picture(startPictureName(1)).toImage());
        QCOMPARE(dglu->startScreens().holder(), QString());
    }

    void dotsRunOnlyOnNumberTwo()
    {
        StartFixture f("2\r\n");
        MovingDots& dots = f.dglu->dots();
        QVERIFY(f.shows(startPictureName(2)));
        QVERIFY(dots.isRunning());
        // One tick every 100 ms; the ticks below are driven by hand instead of waiting for the
        // timer.
        QCOMPARE(dots.timer()->interval(), 100);
        for (int i = 0; i < MovingDots::Count; ++i)
            QVERIFY(dots.dot(i)->isVisible());
        // After 71 ticks dot 0 sits at its turning point, and the 72nd tick moves it 40 twips down
        // and into phase 2.
        for (int tick = 0; tick < 71; ++tick)
            dots.timer1Tick();
        QCOMPARE(dots.positionTw(0), QPoint(7160, 2500));
        dots.timer1Tick();
        QCOMPARE(dots.positionTw(0), QPoint(7160, 2540)); // turned down
        QCOMPARE(dots.phase(0), 2);
        // The dot's widget position is its twip position converted by px().
        QCOMPARE(dots.dot(0)->pos(), QPoint(px(7160), px(2540)));

        f.click("Image1"); // restore: standard picture, dots stopped and hidden
        QVERIFY(f.shows(startPictureName(1)));
        QVERIFY(!dots.isRunning());
        QVERIFY(!dots.dot(0)->isVisible());
        QCOMPARE(f.restoreTip(), QString("这是目前版本标准启动界面"));
        // The dots keep their place and go on from there.
        f.click("Image2");
        QVERIFY(dots.isRunning());
        QCOMPARE(dots.positionTw(0), QPoint(7160, 2540));
    }

    void everyDotGoesRoundItsRectangle()
    {
        for (int i = 0; i < MovingDots::Count; ++i) {
            // A fresh fixture for each dot makes every lap start at the track's first corner.
            StartFixture f("2\r\n");
            MovingDots& dots = f.dglu->dots();
            const MovingDots::Track& t = MovingDots::tracks()[i];
            // One lap: both sides twice, plus the 40-twip overshoots at the turns (the clockwise
            // dots overshoot two corners, the others three).
            const int lap = 2 * ((t.x1 - t.x0) + (t.y1 - t.y0)) / MovingDots::Step + (t.clockwise ? 2 : 3);
            QSet<int> phases;
            for (int tick = 0; tick < lap; ++tick) {
                dots.timer1Tick();
                phases.insert(dots.phase(i));
                const QPoint at = dots.positionTw(i);
                // Positions may pass the rectangle by one Step at a turn, never more.
                QVERIFY(at.x() >= t.x0 - MovingDots::Step && at.x() <= t.x1 + MovingDots::Step);
                QVERIFY(at.y() >= t.y0 - MovingDots::Step && at.y() <= t.y1 + MovingDots::Step);
            }
            QCOMPARE(phases.size(), 4);
            QCOMPARE(dots.positionTw(i), QPoint(t.x0, t.y0));
        }
    }

    void savingWritesTheChoice()
    {
        StartFixture f("1\r\n");
        f.click("Image4");
        QVERIFY(f.shows(startPictureName(4)));
        f.click("Image15");
        QCOMPARE(f.uia(), QByteArray("4\r\n"));
        // Unloading and fetching again makes a new window that reads the saved file.
        f.tc.ctx().windows().unload<SignInWindow>();
        f.dglu = f.tc.ctx().windows().get<SignInWindow>();
        QVERIFY(f.shows(startPictureName(4)));
    }

    void savingRightAfterAStartAddsALineBreak()
    {
        StartFixture f("4\r\n");
        f.click("Image15");
        // Saving straight after a start with "4\r\n" gives "4\r\n\r\n", an extra line break after
        // the line it already had.
        QCOMPARE(f.uia(), QByteArray("4\r\n\r\n"));
    }

    void signInDiscardsTheHolder()
    {
        StartFixture f("1\r\n");
        f.click("Image9");
        f.click("Picture1"); // anonymous sign-in
        // Sign-in releases the QDJM pictures and clears the holder, so a later save writes only an
        // empty line.
        QVERIFY(!f.tc.ctx().pictures().isLoaded("QDJM"));
        QCOMPARE(f.dglu->startScreens().holder(), QString());
        f.dglu->show(); // the chooser's exit brings the window back with its picture
        // The window shown again keeps picture 9 on screen even though the holder is empty.
        QCOMPARE(f.dglu->startScreens().shownPicture(), 9);
        f.click("Image15");
        QCOMPARE(f.uia(), QByteArray("\r\n"));
    }
};

QTEST_MAIN(TestStartScreens)
#include "tst_startscreens.moc"
