/*
 * Synthesised mouse input for tests. Most helpers aim at a control's centre in its own coordinates
 * through Qt Test. hover sends a move event straight to the widget. pressAndDrop goes through the
 * top-level QWindow, so the mouse grab and the widget under the release point are worked out as in
 * real use.
 */
#include "Drive.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

namespace quillora::test {

void click(QWidget* control, Qt::MouseButton button)
{
    QTest::mouseClick(control, button, {}, control->rect().center());
}

void doubleClick(QWidget* control)
{
    QTest::mouseDClick(control, Qt::LeftButton, {}, control->rect().center());
}

void press(QWidget* control, Qt::MouseButton button)
{
    QTest::mousePress(control, button, {}, control->rect().center());
}

void release(QWidget* control, Qt::MouseButton button)
{
    QTest::mouseRelease(control, button, {}, control->rect().center());
}

void hover(QWidget* control, QPoint at)
{
    // The global position comes from mapToGlobal, so a handler that reads the global point gets
    // one that matches the local point.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), control->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &move);
}

void pressAndDrop(QWidget* from, QWidget* to)
{
    QWidget* top = from->window();
    QWindow* win = top->windowHandle();
    // Points are mapped into the top-level widget's coordinates because the events go to its
    // QWindow, not to the widgets.
    QTest::mousePress(win, Qt::LeftButton, {}, from->mapTo(top, from->rect().center()));
    const QPoint over = to->mapTo(top, to->rect().center());
    QTest::mouseMove(win, over);
    QTest::mouseRelease(win, Qt::LeftButton, {}, over);
}

void clickEntry(QListWidget* list, int row)
{
    // Item rectangles are in viewport coordinates, so the click goes to the viewport, not the list
    // itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

void doubleClickEntry(QListWidget* list, int row)
{
    const QPoint at = list->visualItemRect(list->item(row)).center();
    // The single click selects the row before the double-click arrives.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace quillora::test
