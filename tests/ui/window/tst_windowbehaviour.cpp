// The behaviour every borderless window shares: dragging, stacking, transparency, press look, hand
// cursor, the picture store and the window registry.
#include "Messages.h"
#include "TestContext.h"
#include "art/Painters.h"
#include "context/AppContext.h"
#include "ui/window/HandCursor.h"
#include "ui/window/PictureButton.h"
#include "ui/window/SkinnedWindow.h"
#include "ui/window/Stacking.h"
#include "ui/window/Twips.h"
#include "ui/window/WindowDragger.h"

#include <QSignalSpy>
#include <QTest>

using namespace quillora;

class WindowBehaviourTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { test::failOnCriticalMessages(); }
    void leftDragKeepsTheGrabPointUnderThePointer();
    void rightPressNeverStartsADrag();
    void withoutASystemMoveTheDragIsOurOwn();
    void dragIsNotClampedToTheScreen();
    void transparencySteps();
    void transparencyErrorBox();
    void stacking();
    void pressLookAndClicks();
    void handCursorPicture();
    void pictureStoreLoadsOnFirstUse();
    void registryLoadsOnFirstReference();
    void twipsConversion();

private:
    test::TestContext m_env{false};
    std::unique_ptr<SkinnedWindow> makeWindow(SkinnedWindow::Options options = {})
    {
        auto w = std::make_unique<SkinnedWindow>(QStringLiteral("TestWin"), QStringLiteral("TestWin"),
                                                 m_env.ctx().pictures(), m_env.ctx().dialogs(), options);
        w->setSizeTw(3000, 1500);
        w->move(100, 100);
        w->show();
        QTest::qWait(0);
        return w;
    }
};

void WindowBehaviourTest::leftDragKeepsTheGrabPointUnderThePointer()
{
    auto w = makeWindow();
    QSignalSpy moved(w->dragger(), &WindowDragger::moved);
    QTest::mousePress(w.get(), Qt::LeftButton, {}, QPoint(10, 20));
    QVERIFY(w->dragger()->isDragging());
    QCOMPARE(w->dragger()->grabOffsetTwips(), QPointF(150, 300)); // borderless: the press point itself
    QTest::mouseMove(w.get(), QPoint(60, 50));
    // The pointer is now at screen (160, 150): the window's corner goes to pointer - grab offset.
    QCOMPARE(w->pos(), QPoint(150, 130));
    QCOMPARE(moved.count(), 1);
    QTest::mouseRelease(w.get(), Qt::LeftButton, {}, QPoint(10, 20));
    QVERIFY(!w->dragger()->isDragging());
    const QPoint after = w->pos();
    QTest::mouseMove(w.get(), QPoint(90, 90));
    QCOMPARE(w->pos(), after); // a move after the release moves nothing
}

void WindowBehaviourTest::rightPressNeverStartsADrag()
{
    auto w = makeWindow();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(w.get(), button, {}, QPoint(10, 20));
        QVERIFY(!w->dragger()->isDragging());
        QTest::mouseMove(w.get(), QPoint(70, 70));
        QCOMPARE(w->pos(), QPoint(100, 100));
        QTest::mouseRelease(w.get(), button, {}, QPoint(70, 70));
    }
}

void WindowBehaviourTest::withoutASystemMoveTheDragIsOurOwn()
{
    auto w = makeWindow();
    QVERIFY(!w->dragger()->usesSystemMove()); // this platform lets the program place its windows
    // Where placing is refused the press asks the window system to move the window; a platform that
    // offers no such move (this one) leaves the drag to the program, as everywhere else.
    w->dragger()->setUseSystemMove(true);
    QTest::mousePress(w.get(), Qt::LeftButton, {}, QPoint(10, 20));
    QVERIFY(!w->dragger()->isSystemMoving());
    QVERIFY(w->dragger()->isDragging());
    QTest::mouseMove(w.get(), QPoint(60, 50));
    QCOMPARE(w->pos(), QPoint(150, 130));
    QTest::mouseRelease(w.get(), Qt::LeftButton, {}, QPoint(60, 50));
    QVERIFY(!w->dragger()->isDragging());
}

void WindowBehaviourTest::dragIsNotClampedToTheScreen()
{
    auto w = makeWindow();
    w->dragger()->press(Qt::LeftButton, QPointF(150, 150));
    w->dragger()->move(QPoint(-500, 5000));
    QCOMPARE(w->pos(), QPoint(-510, 4990));
    w->dragger()->release();
}

void WindowBehaviourTest::transparencySteps()
{
    auto w = makeWindow();
    TransparencyLevel& t = w->transparency();
    t.setAtLoad(10);
    QCOMPARE(t.alpha(), 245);
    QCOMPARE(w->windowOpacity(), 245 / 255.0);
    QVERIFY(t.less());
    QCOMPARE(t.level(), 0);
    QCOMPARE(w->windowOpacity(), 1.0);
    const int applied = t.timesApplied();
    QVERIFY(!t.less()); // at 0: nothing changes and nothing is called
    QCOMPARE(t.level(), 0);
    QCOMPARE(t.timesApplied(), applied);

    t.setAtLoad(10);
    for (int i = 0; i < 9; ++i)
        QVERIFY(t.more());
    QCOMPARE(t.level(), 100);
    QCOMPARE(t.alpha(), 155);
    QCOMPARE(w->windowOpacity(), 155 / 255.0);
    const int atTop = t.timesApplied();
    QVERIFY(!t.more());
    QCOMPARE(t.level(), 100);
    QCOMPARE(t.timesApplied(), atTop);
    QVERIFY(m_env.dialogs().messages.isEmpty());
}

void WindowBehaviourTest::transparencyErrorBox()
{
    auto w = makeWindow();
    m_env.dialogs().messages.clear();
    QVERIFY(!SetWindowTransparency(300, w.get(), m_env.ctx().dialogs())); // alpha -45 is no alpha
    QCOMPARE(m_env.dialogs().messages.size(), 1);
    QCOMPARE(m_env.dialogs().messages[0].text, QStringLiteral("Select a suitable window first!"));
    QCOMPARE(m_env.dialogs().messages[0].title, QStringLiteral("Select a window"));
    QCOMPARE(m_env.dialogs().messages[0].icon, MessageIcon::Critical);
    m_env.dialogs().messages.clear();
}

void WindowBehaviourTest::stacking()
{
    auto w = makeWindow();
    const QRect before = w->geometry();
    KeepOnTop(w.get());
    QVERIFY(isKeptOnTop(w.get()));
    QVERIFY(w->isVisible());
    QCOMPARE(w->geometry(), before);
    SendToBack(w.get());
    QVERIFY(!isKeptOnTop(w.get()));
    QVERIFY(w->isVisible());
    QCOMPARE(w->geometry(), before);

    auto onTop = makeWindow({.draggable = false, .inTaskBar = false, .keepOnTop = true});
    QVERIFY(isKeptOnTop(onTop.get()));
    QVERIFY(!onTop->dragger());
}

void WindowBehaviourTest::pressLookAndClicks()
{
    auto w = makeWindow();
    auto* b = new PictureButton(w.get(), QStringLiteral("Picture3"));
    const QImage normal = art::button(QSize(72, 18), QStringLiteral("确定"), art::tints::jade());
    const QImage down =
        art::button(QSize(72, 18), QStringLiteral("确定"), art::tints::jade(), art::ButtonState::Pressed);
    QVERIFY(normal != down);
    b->setPictures(QPixmap::fromImage(normal), QPixmap::fromImage(down));
    b->setGeometry(10, 10, 72, 18);
    b->show();
    QSignalSpy clicks(b, &PictureButton::clicked);

    QCOMPARE(w->findChild<PictureButton*>(QStringLiteral("Picture3")), b);
    QTest::mousePress(b, Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(b->isShowingPressed()); // any button shows the pressed picture
    QCOMPARE(b->pixmap().toImage(), down.convertToFormat(b->pixmap().toImage().format()));
    QTest::mouseRelease(b, Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(!b->isShowingPressed());
    QCOMPARE(clicks.count(), 0); // only the left button clicks

    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(b->pixmap().toImage(), normal.convertToFormat(b->pixmap().toImage().format()));

    // Released away from the button: the press look ends, no click.
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(200, 5));
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!b->isShowingPressed());
}

void WindowBehaviourTest::handCursorPicture()
{
    const QImage hand = art::handCursor();
    QCOMPARE(hand.size(), QSize(32, 32));
    // The finger tip is the hot spot: column 5 of row 0 is drawn, the row above the tip is nothing.
    QVERIFY(qAlpha(hand.pixel(5, 0)) > 0);
    for (int x = 0; x < 32; ++x) {
        if (x < 4 || x > 7)
            QCOMPARE(qAlpha(hand.pixel(x, 0)), 0);
    }
    // Two colours only: a black outline and a white fill.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = hand.pixel(x, y);
            if (qAlpha(p) != 0)
                QVERIFY2(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    const QCursor c = quillora::handCursorShape(m_env.ctx().pictures());
    QCOMPARE(c.hotSpot(), QPoint(5, 0));
    QCOMPARE(c.pixmap().size(), QSize(32, 32));
    // Made once and shared by every control that wears it; a store without the picture gives the
    // system's pointing hand.
    QCOMPARE(quillora::handCursorShape(m_env.ctx().pictures()).bitmap().cacheKey(), c.bitmap().cacheKey());
    PictureStore store;
    QCOMPARE(store.cursor(QStringLiteral("Form2/HandCursor"), QPoint(5, 0), Qt::PointingHandCursor)
                 .pixmap()
                 .toImage(),
             c.pixmap().toImage());
    test::ExpectedCritical unknown(QStringLiteral("PictureStore: no picture is named"));
    QCOMPARE(store.cursor(QStringLiteral("Form2/NoHand"), QPoint(), Qt::PointingHandCursor).shape(),
             Qt::PointingHandCursor);
}

void WindowBehaviourTest::pictureStoreLoadsOnFirstUse()
{
    PictureStore store;
    QVERIFY(!store.isLoaded(QStringLiteral("Form2")));
    QVERIFY(!store.picture(QStringLiteral("Form2/HandCursor")).isNull());
    QVERIFY(store.isLoaded(QStringLiteral("Form2")));
    {
        // A name no store knows is the asking code's fault: said aloud, and no picture.
        test::ExpectedCritical unknown(QStringLiteral("PictureStore: no picture is named"));
        QVERIFY(store.picture(QStringLiteral("Form2/NoSuchPicture")).isNull());
        QVERIFY(store.picture(QStringLiteral("NoStore/HandCursor")).isNull());
        QVERIFY(store.picture(QStringLiteral("no slash")).isNull());
        QCOMPARE(unknown.count(), 3);
    }
    // A picture a control may or may not have is looked for quietly.
    QVERIFY(store.find(QStringLiteral("Form2/NoSuchPicture")).isNull());
    QCOMPARE(store.pressed(QStringLiteral("Form2/HandCursor")).size(), QSize(32, 32));
    store.unload(QStringLiteral("Form2"));
    QVERIFY(!store.isLoaded(QStringLiteral("Form2")));
}

void WindowBehaviourTest::registryLoadsOnFirstReference()
{
    test::TestContext env(false);
    WindowRegistry& reg = env.ctx().windows();
    int made = 0;
    reg.registerWindow(QStringLiteral("Probe"), [&made](AppContext& ctx) -> QWidget* {
        ++made;
        return new SkinnedWindow(QStringLiteral("Probe"), QStringLiteral("Probe"), ctx.pictures(),
                                 ctx.dialogs());
    });
    QVERIFY(!reg.isLoaded(QStringLiteral("Probe")));
    QCOMPARE(made, 0);
    QWidget* first = reg.window(QStringLiteral("Probe"));
    QVERIFY(first);
    QCOMPARE(reg.window(QStringLiteral("Probe")), first);
    QCOMPARE(made, 1);
    reg.unload(QStringLiteral("Probe"));
    QVERIFY(!reg.isLoaded(QStringLiteral("Probe")));
    QWidget* second = reg.window(QStringLiteral("Probe"));
    QVERIFY(second);
    QCOMPARE(made, 2);

    // An unknown name is the asking code's fault.
    test::ExpectedCritical unknown(QStringLiteral("WindowRegistry: no window is named \"Unknown\""));
    QVERIFY(!reg.window(QStringLiteral("Unknown")));
    QCOMPARE(unknown.count(), 1);

    // A window that calls itself otherwise than it was registered is a fault too.
    test::ExpectedCritical misnamed(QStringLiteral("calls itself \"Other\""));
    reg.registerWindow(QStringLiteral("Misnamed"), [](AppContext& ctx) -> QWidget* {
        return new SkinnedWindow(QStringLiteral("Other"), QStringLiteral("Other"), ctx.pictures(),
                                 ctx.dialogs());
    });
    QVERIFY(reg.window(QStringLiteral("Misnamed")));
    QCOMPARE(misnamed.count(), 1);
}

void WindowBehaviourTest::twipsConversion()
{
    QCOMPARE(rectTw(150, 1240, 6220, 3480), QRect(10, 83, 415, 232));
    QCOMPARE(sizeTw(7500, 5340), QSize(500, 356));
    QCOMPARE(px(7), 0);
    QCOMPARE(px(8), 1);
}

QTEST_MAIN(WindowBehaviourTest)
#include "tst_windowbehaviour.moc"
