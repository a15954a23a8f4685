#include "ui/main/ListPanel.h"
#include "art/Style.h"
#include "store/DiaryFiles.h"
#include "ui/main/Controls.h"
#include "ui/window/HandCursor.h"
#include "ui/window/PictureButton.h"
#include "ui/window/PictureStore.h"
#include "ui/window/Twips.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace quillora {

ListPanel::ListPanel(QWidget* parent, PictureStore& pictures)
    : FacedPanel(parent, QStringLiteral("lbPIC"), pictures.picture(QStringLiteral("lbPIC/Face")),
                 sizeTw(6180, 3435))
{

    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setFont(art::uiFont(9));
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    File1->setStyleSheet(
        QStringLiteral("QListWidget { background: #f7f9fc; color: #1c2a44; border: 1px solid #2c4a7a; }"
                       "QListWidget::item:selected { background: #3e68b0; color: white; }"));
    placeTw(File1, 120, 375, 5940, 2370);
    File1->setMouseTracking(true);
    File1->viewport()->setMouseTracking(true);
    File1->viewport()->installEventFilter(this);
    File1->setToolTip(QStringLiteral("目前没有选中任何文件"));
    connect(File1, &QListWidget::itemClicked, this, &ListPanel::entryClicked);
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] {
        entryClicked();
        emit entryDoubleClicked();
    });

    Label41 = makeLabel(this, QStringLiteral("Label41"), 4950, 100, 1080, 200, Qt::white);
    Label41->setCursor(handCursorShape(pictures));
    Label41->installEventFilter(this);
    Label42 = makeLabel(this, QStringLiteral("Label42"), 900, 2760, 5140, 255, Qt::white);

    Picture14 = makePictureButton(this, pictures, QStringLiteral("Picture14"),
                                  QStringLiteral("lbPIC/Picture14"), 820, 3060);
    Picture15 = makePictureButton(this, pictures, QStringLiteral("Picture15"),
                                  QStringLiteral("lbPIC/Picture15"), 2977, 3060);
    Picture16 = makePictureButton(this, pictures, QStringLiteral("Picture16"),
                                  QStringLiteral("lbPIC/Picture16"), 4515, 3060);
    connect(Picture14, &PictureButton::clicked, this, &ListPanel::openRequested);
    connect(Picture15, &PictureButton::clicked, this, &ListPanel::deleteRequested);
    connect(Picture16, &PictureButton::clicked, this, &ListPanel::closeRequested);
}

void ListPanel::setFolder(const QString& folder)
{
    m_folder = folder;
    refresh();
}

void ListPanel::refresh()
{
    const QString selected = selectedName();
    File1->clear();
    File1->addItems(listDiaryFiles(m_folder));
    File1->setToolTip(QStringLiteral("目前没有选中任何文件"));
    if (!selected.isEmpty())
        select(selected);
}

void ListPanel::select(const QString& name)
{
    const QList<QListWidgetItem*> found = File1->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return;
    File1->setCurrentItem(found.first());
    found.first()->setSelected(true);
    entryClicked();
}

int ListPanel::count() const
{
    return File1->count();
}

QString ListPanel::selectedName() const
{
    const QListWidgetItem* item = File1->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

int ListPanel::selectedIndex() const
{
    return selectedName().isEmpty() ? -1 : File1->currentRow();
}

void ListPanel::clearSelectionLabels()
{
    Label41->clear();
    Label42->clear();
}

void ListPanel::entryClicked()
{
    Label42->setText(selectedName());
    Label41->setText(selectedIndex() < 0 ? QString() : QString::number(selectedIndex()));
}

bool ListPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == File1->viewport() && event->type() == QEvent::MouseMove) {
        const QString name = selectedName();
        File1->setToolTip(name.isEmpty() ? QStringLiteral("目前没有选中任何文件") : name);
    } else if (watched == Label41 && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            emit listNumberClicked(Label41->text());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quillora
