#include "ui/main/DatePanel.h"
#include "art/Style.h"
#include "store/DateEntries.h"
#include "ui/window/HandCursor.h"
#include "ui/window/PictureStore.h"
#include "ui/window/Twips.h"

#include <QListWidget>

namespace quillora {

DatePanel::DatePanel(QWidget* parent, PictureStore& pictures)
    : FacedPanel(parent, QStringLiteral("riqiPIC"), pictures.picture(QStringLiteral("riqiPIC/Background")),
                 sizeTw(4935, 1470))
{

    List3 = new QListWidget(this);
    List3->setObjectName(QStringLiteral("List3"));
    List3->setFont(art::uiFont(9));
    List3->setFrameShape(QFrame::NoFrame);
    List3->setCursor(handCursorShape(pictures));
    List3->setStyleSheet(QStringLiteral(
        "QListWidget { background: rgba(255, 252, 244, 235); color: rgb(92, 52, 12); border-radius: 3px;"
        " padding: 2px; }"
        "QListWidget::item { height: 16px; padding: 0 2px; }"
        "QListWidget::item:selected { background: rgb(206, 150, 84); color: white; }"));
    List3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List3->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    placeTw(List3, 120, 105, 4230, 1260);
    connect(List3, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit entryClicked(item->text()); });
}

void DatePanel::fillList()
{
    List3->addItems(dateListEntries());
}

} // namespace quillora
