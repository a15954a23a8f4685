#pragma once
#include "ui/window/FacedPanel.h"
#include <QPixmap>
#include <QWidget>

class QListWidget;

namespace quillora {

class PictureStore;

// riqiPIC: the date panel, one list of five insert commands (the weekday, the year, the month, the day,
// the whole date and time). A click on an entry asks the main window to insert its text.
class DatePanel : public FacedPanel
{
    Q_OBJECT
public:
    DatePanel(QWidget* parent, PictureStore& pictures);

    // The five entries, in their order; done once when the main window loads.
    void fillList();

    QListWidget* List3;

signals:
    void entryClicked(const QString& entry);
};

} // namespace quillora
