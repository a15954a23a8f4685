/*
 * Builds the date panel on its faced background of 4935 by 1470 twips with one list styled as a
 * warm well, without frame or horizontal scroll bar and with the hand cursor. A click on an entry
 * is turned into entryClicked carrying that entry's text, and fillList puts in the entries from
 * dateListEntries.
 */
#include "ui/main/DatePanel.h"
#include "library/PictureStore.h"
#include "store/DateEntries.h"
#include "ui/window/ControlKit.h"
#include "ui/window/HandCursor.h"
#include "ui/window/Twips.h"

#include <QListWidget>

namespace quillora {

DatePanel::DatePanel(QWidget* parent, PictureStore& pictures)
    : FacedPanel(parent, QStringLiteral("riqiPIC"), pictures.picture(QStringLiteral("riqiPIC/Background")),
                 sizeTw(4935, 1470))
{
    List3 = ControlKit(this, pictures)
                .listWell(QStringLiteral("List3"), {120, 105, 4230, 1260},
                          {.ground = QColor(255, 252, 244, 235),
                           .text = QColor(92, 52, 12),
                           .radius = 3,
                           .padding = QStringLiteral("2px"),
                           .item = QStringLiteral("height: 16px; padding: 0 2px;"),
                           .selectedGround = QColor(206, 150, 84)});
    List3->setFrameShape(QFrame::NoFrame);
    HandCursor(List3, pictures);
    List3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List3->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The row's own text is sent, so what gets inserted is exactly what dateListEntries gave for
    // that row.
    connect(List3, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit entryClicked(item->text()); });
}

void DatePanel::fillList()
{
    // addItems appends, so a second call would list every entry twice.
    List3->addItems(dateListEntries());
}

} // namespace quillora
