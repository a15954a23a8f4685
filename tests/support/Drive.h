#pragma once
#include <QObject>
#include <QPoint>
#include <QString>
#include <QtGlobal>

class QListWidget;
class QWidget;

// Driving windows as a person does: controls are found by their designer names, then clicked, pressed
// and released, passed over with the pointer.
namespace quillora::test {

// The control of that designer name below root. A control the test names but the window lacks stops the
// test program at once, naming it: every later step would act on nothing.
template <typename T = QWidget> T* child(const QObject* root, const QString& designerName)
{
    T* found = root->findChild<T*>(designerName);
    if (!found)
        qFatal("no control named \"%s\" below \"%s\"", qUtf8Printable(designerName),
               qUtf8Printable(root->objectName()));
    return found;
}

// A click at the control's centre.
void click(QWidget* control, Qt::MouseButton button = Qt::LeftButton);
// A double-click at the control's centre.
void doubleClick(QWidget* control);
// The two halves of a click, at the control's centre.
void press(QWidget* control, Qt::MouseButton button = Qt::LeftButton);
void release(QWidget* control, Qt::MouseButton button = Qt::LeftButton);
// A pointer move over the control with no button held, at a point inside it.
void hover(QWidget* control, QPoint at);
// A press on one control and the release over another (or the same one), through their window as the
// platform delivers it, so a mouse grab is real.
void pressAndDrop(QWidget* from, QWidget* to);
// A click on a row of a list, and a double-click after the click that selects the row.
void clickEntry(QListWidget* list, int row);
void doubleClickEntry(QListWidget* list, int row);

} // namespace quillora::test
