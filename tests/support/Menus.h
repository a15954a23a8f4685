#pragma once
#include <QStringList>

class QMenu;
class QWidget;

namespace quillora::test {

// A right-button press on the surface, then a click on each caption of the menu in turn (a submenu opens
// on its click); the menu must have closed at the end.
void chooseFromMenu(QWidget* surface, QMenu* menu, const QStringList& path);

} // namespace quillora::test
