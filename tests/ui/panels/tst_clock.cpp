// The clock and its time-up window: opened from the main window's date line, ticked with the fake
// clock, its swatches and reminder strip clicked; the time-up window watched as it comes and goes.
#include "Drive.h"
#include "TestContext.h"
#include "ui/main/Form1.h"
#include "ui/panels/ClockFrm.h"
#include "ui/panels/timeFHOW.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Stacking.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace quillora;
using quillora::test::child;
using quillora::test::click;

namespace {

// Fixed test day fed to the fake clock so each run sees the same date; the next-day cases reach
// tomorrow with Day.addDays(1).
const QDate Day(2026, 5, 4);

} // namespace

// Each slot gets a fresh TestContext and a shown ClockFrm from init, and cleanup drops both, so no
// reminder text or time-up window carries over between tests.
class ClockTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::TestContext> env;
    // Points into a window the context holds, so cleanup clears it before the context is reset.
    ClockFrm* clock = nullptr;

    // Sets the fake time and then calls the timer's slot directly, so a test decides both what
    // time it is and when a tick happens instead of waiting on the 1000 ms timer.
    void tickAt(QTime time, QDate day = Day)
    {
        env->clock().set(QDateTime(day, time));
        clock->Timer1Tick();
    }
    // Counts as shown only when the time-up window is loaded and visible; asking isLoaded first
    // keeps the check from going through get while no window is loaded.
    bool timeUpShown() const
    {
        if (!env->ctx().windows().isLoaded(QStringLiteral("timeFHOW")))
            return false;
        return env->ctx().windows().get<timeFHOW>()->isVisible();
    }
    // A click on the time-up picture, and the window is gone once the click has been handled.
    void closeTimeUp()
    {
        auto* up = env->ctx().windows().get<timeFHOW>();
        click(up->Picture1);
        // The window's removal goes through a deferred delete, so those posted events are flushed
        // here before isLoaded can report it gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!env->ctx().windows().isLoaded(QStringLiteral("timeFHOW")));
    }
    // Picture5 opens the reminder strip (Picture6); the box is cleared first so the typed keys
    // replace any earlier text rather than add to it.
    void setReminder(const QString& text)
    {
        click(clock->Picture5);
        QVERIFY(clock->Picture6->isVisible());
        clock->Text1->clear();
        QTest::keyClicks(clock->Text1, text);
    }

private slots:
    void init()
    {
        env = std::make_unique<test::TestContext>();
        // The sign-in mode is set before the clock window is fetched.
        env->ctx().state().signInMode = SignInMode::User;
        clock = env->ctx().windows().get<ClockFrm>();
        clock->show();
        QVERIFY(QTest::qWaitForWindowExposed(clock));
    }
    void cleanup()
    {
        clock = nullptr;
        env.reset();
    }

    // The clock is hidden first so that only the click on the main window's Label7 can make it
    // visible again.
    void theMainWindowsDateLineOpensTheClock()
    {
        clock->hide();
        auto* main = env->ctx().windows().get<Form1>();
        main->show();
        click(child<PictureButton>(main, "Label7"));
        QVERIFY(clock->isVisible());
        QVERIFY(isKeptOnTop(clock));
    }

    void showsTheTimeInTheChosenColour()
    {
        // Before any tick the label reads midnight in green (0, 128, 0).
        QCOMPARE(clock->Label1->text(), QStringLiteral("00:00:00"));
        QCOMPARE(clock->Label1->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QCOMPARE(clock->Timer1->interval(), 1000);
        QVERIFY(clock->Timer1->isActive());
        // Hours, minutes and seconds each come out as two digits: 17:05:09, then 00:00:00 at
        // midnight.
        tickAt(QTime(17, 5, 9));
        QCOMPARE(clock->Label1->text(), QStringLiteral("17:05:09"));
        tickAt(QTime(0, 0, 0));
        QCOMPARE(clock->Label1->text(), QStringLiteral("00:00:00"));
        // Swatch 14 gives (0, 0, 192) and swatch 3 gives (255, 128, 0), checked on the label's
        // WindowText colour.
        click(clock->Picture4[14]);
        QCOMPARE(clock->Label1->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        click(clock->Picture4[3]);
        QCOMPARE(clock->Label1->palette().color(QPalette::WindowText), QColor(255, 128, 0));
    }

    void reminderFiresOnceInItsSecond()
    {
        setReminder(QStringLiteral("17:56:19"));
        tickAt(QTime(17, 56, 18));
        QVERIFY(!timeUpShown());
        tickAt(QTime(17, 56, 19));
        QVERIFY(timeUpShown());
        closeTimeUp();
        // A second tick within the same second, and the seconds after it, bring nothing.
        tickAt(QTime(17, 56, 19, 600));
        tickAt(QTime(17, 56, 20));
        // Same minutes and seconds but twelve hours off, so the hour is matched in 24-hour form
        // and 05:56:19 does not fire.
        tickAt(QTime(5, 56, 19));
        QVERIFY(!timeUpShown());
        // The text stays in force: the same time the next day fires again.
        tickAt(QTime(17, 56, 18), Day.addDays(1));
        tickAt(QTime(17, 56, 19), Day.addDays(1));
        QVERIFY(timeUpShown());
    }

    // Each row is near 09:05:00 but not in the display's two-digit hh:mm:ss form, so none of them
    // may fire.
    void reminderTextMustBeTheDisplaysForm_data()
    {
        QTest::addColumn<QString>("reminder");
        QTest::newRow("one-digit hour") << QStringLiteral("9:05:00");
        QTest::newRow("empty") << QString();
        QTest::newRow("blank after it") << QStringLiteral("09:05:00 ");
    }
    void reminderTextMustBeTheDisplaysForm()
    {
        QFETCH(QString, reminder);
        setReminder(reminder);
        // Ticks from 09:04:58 to 09:05:02, so a loose match on either side of the target second
        // would still show up here.
        for (int s = -2; s <= 2; ++s)
            tickAt(QTime(9, 5, 0).addSecs(s));
        QVERIFY(!timeUpShown());
    }

    // No tick lands on 08:00:00; the reminder must still fire on the first tick past it
    // (08:00:02).
    void aLateTickDoesNotSkipTheReminder()
    {
        setReminder(QStringLiteral("08:00:00"));
        tickAt(QTime(7, 59, 59));
        tickAt(QTime(8, 0, 2));
        QVERIFY(timeUpShown());
    }

    void hiddenClockAndClosedStripStillRemind()
    {
        setReminder(QStringLiteral("12:00:00"));
        // Picture7 closes the strip while keeping its text; Picture1 then hides the clock, yet the
        // timer keeps running and its ticks still update the label and fire the reminder.
        click(clock->Picture7);
        QVERIFY(!clock->Picture6->isVisible());
        QCOMPARE(clock->Text1->text(), QStringLiteral("12:00:00"));
        click(clock->Picture1);
        QVERIFY(!clock->isVisible());
        QVERIFY(clock->Timer1->isActive());
        tickAt(QTime(12, 0, 0));
        QVERIFY(timeUpShown());
        QCOMPARE(clock->Label1->text(), QStringLiteral("12:00:00"));
    }

    void timeUpWindowIsCentredOnTopAndClosesOnOneClick()
    {
        setReminder(QStringLiteral("10:00:00"));
        tickAt(QTime(10, 0, 0));
        auto* up = env->ctx().windows().get<timeFHOW>();
        QVERIFY(up->isVisible());
        QVERIFY(isKeptOnTop(up));
        // 4935 twips at 15 per pixel, 329 pixels on each side.
        QCOMPARE(up->size(), QSize(4935 / 15, 4935 / 15));
        const QSize screen = env->screen().size();
        // In the middle, to the pixel the halving rounds to.
        const QPoint middle((screen.width() - up->width()) / 2, (screen.height() - up->height()) / 2);
        // A tolerance of 2 pixels in total covers the rounding of the two halvings.
        QVERIFY((up->pos() - middle).manhattanLength() <= 2);
        QCOMPARE(up->Picture1->toolTip(), QStringLiteral("单击可关闭"));
        QVERIFY(!up->Picture1->normalPicture().isNull());
        // An open time-up window stays the one window when the reminder comes round again.
        tickAt(QTime(10, 0, 0), Day.addDays(1));
        // The same pointer means the repeat reminder reused the open window and made no second
        // one.
        QCOMPARE(env->ctx().windows().get<timeFHOW>(), up);
        closeTimeUp();
    }
};

QTEST_MAIN(ClockTest)
#include "tst_clock.moc"
