/*
 * Opens a context menu with a right-button press and release at a fixed point on the surface. It
 * then walks the caption path, moving to and clicking each action's centre and descending into any
 * submenu the click opens.
 */
#include "Menus.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace quillora::test {

void chooseFromMenu(QWidget* surface, QMenu* menu, const QStringList& path)
{
    const QPoint at(20, 20);
    QTest::mousePress(surface, Qt::RightButton, {}, at);
    QTest::mouseRelease(surface, Qt::RightButton, {}, at);
    QMenu* current = menu;
    QTRY_VERIFY(current->isVisible());
    for (const QString& caption : path) {
        QAction* item = nullptr;
        for (QAction* a : current->actions()) {
            // The search runs through all actions, so when captions repeat the last match is used.
            if (a->text() == caption)
                item = a;
        }
        QVERIFY2(item, qPrintable(caption));
        const QPoint centre = current->actionGeometry(item).center();
        // The move comes first so the menu highlights the action before it is clicked.
        QTest::mouseMove(current, centre);
        QTest::mouseClick(current, Qt::LeftButton, {}, centre);
        if (item->menu()) {
            current = item->menu();
            QTRY_VERIFY2(current->isVisible(), qPrintable(caption));
        }
    }
    // Only the top menu is checked: it must close once the final action is triggered.
    QTRY_VERIFY(!menu->isVisible());
}

} // namespace quillora::test
