// Press-and-drop buttons: the action of the button under the pointer runs at the release.
#include "ui/window/PressDropButton.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace quillora;

// Qt Test runs init() before and cleanup() after each test function, so every test gets a fresh
// window and buttons.
class PressDropTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void releaseRunsTheActionUnderThePointer_data();
    void releaseRunsTheActionUnderThePointer();
    void outlineFollowsThePointerWhileHeld();
    void hiddenOrDisabledTargetsDoNothing();

private:
    // Events go in through the window, as the platform delivers them, so the mouse grab routes them.
    QWindow* win() { return m_window->windowHandle(); }
    // All four pointers are children of m_window, and deleting the window in cleanup() frees them.
    QWidget* m_window = nullptr;
    PressDropButton* m_rain = nullptr;
    PressDropButton* m_snow = nullptr;
    QLabel* m_plain = nullptr;
};

void PressDropTest::init()
{
    m_window = new QWidget;
    // Rain covers x 10–50, snow 100–140 and the plain label 200–260, all on y 10–30; the point
    // (150, 100) falls on none of them.
    m_window->resize(300, 120);
    m_rain = new PressDropButton(m_window, QStringLiteral("Label70"));
    m_rain->setText(QStringLiteral("雨"));
    m_rain->setGeometry(10, 10, 40, 20);
    m_snow = new PressDropButton(m_window, QStringLiteral("Label71"));
    m_snow->setText(QStringLiteral("雪"));
    m_snow->setGeometry(100, 10, 40, 20);
    m_plain = new QLabel(QStringLiteral("plain"), m_window);
    m_plain->setGeometry(200, 10, 60, 20);
    m_window->move(50, 50);
    m_window->show();
    // Waiting for exposure ensures the window has a native handle, so win() is non-null when
    // events are sent.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void PressDropTest::cleanup()
{
    delete m_window;
}

void PressDropTest::releaseRunsTheActionUnderThePointer_data()
{
    QTest::addColumn<QString>("releaseOver");
    QTest::addColumn<QString>("runs"); // designer name of the button whose action runs, or ""
    QTest::newRow("over itself") << "Label70"
                                 << "Label70";
    QTest::newRow("over another button") << "Label71"
                                         << "Label71";
    QTest::newRow("over a plain label") << "plain"
                                        << "";
    QTest::newRow("over the bare window") << "window"
                                          << "";
}

void PressDropTest::releaseRunsTheActionUnderThePointer()
{
    QFETCH(QString, releaseOver);
    QFETCH(QString, runs);
    QSignalSpy rainAction(m_rain, &PressDropButton::dropped);
    QSignalSpy snowAction(m_snow, &PressDropButton::dropped);
    // Maps the row's name to its widget; "window" maps to null, meaning a release on the bare
    // window.
    QWidget* target = releaseOver == "Label70"   ? static_cast<QWidget*>(m_rain)
                      : releaseOver == "Label71" ? static_cast<QWidget*>(m_snow)
                      : releaseOver == "plain"   ? static_cast<QWidget*>(m_plain)
                                                 : nullptr;
    // The children sit directly on the top-level window, so their geometry centre is already in
    // the window coordinates the events use; for rain this is (30, 20).
    const QPoint releaseAt = target ? target->geometry().center() : QPoint(150, 100);

    // The press at (16, 18) lands inside rain, which starts carrying and grabs the mouse, so the
    // later move and release reach rain wherever the pointer is.
    QTest::mousePress(win(), Qt::LeftButton, {}, m_rain->pos() + QPoint(6, 8));
    QVERIFY(m_rain->isCarrying());
    QCOMPARE(QWidget::mouseGrabber(), m_rain);
    QTest::mouseMove(win(), releaseAt);
    QTest::mouseRelease(win(), Qt::LeftButton, {}, releaseAt);

    QVERIFY(!m_rain->isCarrying());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    // At most one button emits dropped, and only when the release lands on an enabled press-drop
    // button.
    QCOMPARE(rainAction.count(), runs == "Label70" ? 1 : 0);
    QCOMPARE(snowAction.count(), runs == "Label71" ? 1 : 0);
    for (QSignalSpy* spy : {&rainAction, &snowAction}) {
        if (spy->count())
            QCOMPARE(spy->first().first().value<PressDropButton*>(), m_rain); // the source is passed on
    }
}

void PressDropTest::outlineFollowsThePointerWhileHeld()
{
    // The outline exists only once a press starts a carry.
    QVERIFY(!m_window->findChild<QWidget*>(QStringLiteral("PressDropOutline")));
    QTest::mousePress(win(), Qt::LeftButton, {}, m_rain->pos() + QPoint(6, 8));
    QWidget* outline = m_window->findChild<QWidget*>(QStringLiteral("PressDropOutline"));
    QVERIFY(outline);
    QVERIFY(outline->isVisible());
    QCOMPARE(outline->geometry(), m_rain->geometry());

    // Moved by (+90, +40): the outline keeps the press point under the pointer.
    QTest::mouseMove(win(), QPoint(16 + 90, 18 + 40));
    QCOMPARE(outline->geometry(), m_rain->geometry().translated(90, 40));
    // It is on screen: dark dashes where its frame runs, over the window's plain ground.
    const QImage shot = m_window->grab().toImage();
    int dark = 0;
    for (int x = outline->x(); x < outline->x() + outline->width(); ++x)
        dark += qGray(shot.pixel(x, outline->y())) < 60;
    QVERIFY2(dark >= outline->width() / 4, qPrintable(QString::number(dark)));

    QTest::mouseRelease(win(), Qt::LeftButton, {}, QPoint(16 + 90, 18 + 40));
    // At release the outline is hidden, not destroyed, so the pointer is still valid for this
    // check.
    QVERIFY(!outline->isVisible());
}

void PressDropTest::hiddenOrDisabledTargetsDoNothing()
{
    QSignalSpy snowAction(m_snow, &PressDropButton::dropped);
    // Snow is disabled, so releasing over it must not run its action.
    m_snow->setEnabled(false);
    QTest::mousePress(win(), Qt::LeftButton, {}, m_rain->pos() + QPoint(5, 5));
    QTest::mouseRelease(win(), Qt::LeftButton, {}, m_snow->geometry().center());
    QCOMPARE(snowAction.count(), 0);

    // A release of another mouse button does not end the carry; the first button's release does.
    QSignalSpy rainAction(m_rain, &PressDropButton::dropped);
    QTest::mousePress(win(), Qt::LeftButton, {}, m_rain->pos() + QPoint(5, 5));
    // A right-button release during a left-button carry leaves rain still carrying.
    QTest::mouseRelease(win(), Qt::RightButton, {}, m_rain->geometry().center());
    QVERIFY(m_rain->isCarrying());
    QTest::mouseRelease(win(), Qt::LeftButton, {}, m_rain->geometry().center());
    // The left release over rain itself counts as a drop on rain, as in the "over itself" row.
    QCOMPARE(rainAction.count(), 1);
}

QTEST_MAIN(PressDropTest)
#include "tst_pressdrop.moc"
