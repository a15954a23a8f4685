/*
 * Builds the vocabulary toolbox: an entry box, a list of entries, add, delete and save buttons,
 * and a count label, kept in step with the file at m_listFile. readList fills the list and the
 * count at load; after that the buttons change List2 only in memory, and only saveList writes the
 * file. A failed read sets m_unreadable, so the first later save only warns and the next one
 * overwrites the file. Problems reach the user through the status signal.
 */
#include "ui/main/VocabularyPanel.h"
#include "library/PictureStore.h"
#include "store/VocabularyFile.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PressDropButton.h"
#include "ui/window/Twips.h"

#include <QLineEdit>
#include <QListWidget>

namespace quillora {

VocabularyPanel::VocabularyPanel(QWidget* parent, PictureStore& pictures, QString listFile)
    : FacedPanel(parent, QStringLiteral("zychPIC"), pictures.picture(QStringLiteral("zychPIC/Background")),
                 sizeTw(4935, 1470)),
      m_listFile(std::move(listFile))
{
    // The entry box and the list share one light blue well.
    const WellLook well{.ground = QColor(197, 221, 248),
                        .text = QColor(0, 64, 0),
                        .border = QColor(90, 140, 125),
                        .radius = 2,
                        .selectedGround = QColor(70, 138, 120)};
    const ControlKit kit(this, pictures);
    Text1 = kit.inputBox(QStringLiteral("Text1"), {120, 120, 2400, 300});
    // The entry box uses a copy of the well with padding added and no selection colour, since
    // QColor() is invalid.
    WellLook boxWell = well;
    boxWell.padding = QStringLiteral("0 3px");
    boxWell.selectedGround = QColor();
    setWellLook(Text1, boxWell);

    List2 = kit.listWell(QStringLiteral("List2"), {120, 480, 2400, 870}, well);
    // Long entries are cut off with an ellipsis at the right instead of scrolling sideways.
    List2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List2->setTextElideMode(Qt::ElideRight);
    // A double-click only emits the item's text; the receiver puts it where it is needed.
    connect(List2, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit entryChosen(item->text()); });

    const auto button = [&kit](const QString& name, int y, std::function<void()> action) {
        return kit.pressDropButton(
            {name, QStringLiteral("zychPIC/") + name, {2640, y, 2175, 300}, {}, std::move(action)});
    };
    Label90 = button(QStringLiteral("Label90"), 120, [this] { addEntry(); });
    Label67 = button(QStringLiteral("Label67"), 480, [this] { deleteEntry(); });
    Label91 = button(QStringLiteral("Label91"), 840, [this] { saveList(); });
    // Their captions are drawn on the pictures; a screen reader reads them from here.
    Label90->setAccessibleName(QStringLiteral("确认并添加进工具箱列表"));
    Label67->setAccessibleName(QStringLiteral("删除列表所选词汇"));
    Label91->setAccessibleName(QStringLiteral("保存工具箱"));

    Label88 =
        kit.label(QStringLiteral("Label88"), {2640, 1170, 600, 255}, {Qt::white}, QStringLiteral("总量："));
    Label89 = kit.label(QStringLiteral("Label89"), {3240, 1170, 900, 255},
                        {.colour = QColor(0, 255, 0), .bold = true}, QStringLiteral("0"));
}

void VocabularyPanel::readList()
{
    const VocabularyList list = readVocabularyFile(m_listFile);
    // On failure List2 and the count stay as they were, and m_unreadable arms the warning in
    // saveList.
    if (!list.ok) {
        m_unreadable = true;
        emit status(QStringLiteral("词汇箱文件 tool.txt 无法读取：%1").arg(list.error));
        return;
    }
    // Every entry stays one entry, however long it is.
    List2->addItems(list.entries);
    // The count label shows list.count from the file, not List2's row count.
    m_count = list.count;
    Label89->setText(QString::number(m_count));
}

QStringList VocabularyPanel::entries() const
{
    QStringList out;
    for (int i = 0; i < List2->count(); ++i)
        out << List2->item(i)->text();
    return out;
}

void VocabularyPanel::addEntry()
{
    // Also an empty entry; the count shown stays the one read at load.
    List2->addItem(Text1->text());
    ++m_count;
    // The new entry is made current, so the list scrolls to it.
    List2->setCurrentRow(List2->count() - 1);
}

void VocabularyPanel::deleteEntry()
{
    QListWidgetItem* item = List2->currentItem();
    // Needs a current item that is selected and not empty; an empty entry cannot be removed this
    // way.
    if (!item || !item->isSelected() || item->text().isEmpty())
        return;
    // takeItem removes the item and gives it back, and the list no longer owns it, so it is
    // deleted here.
    delete List2->takeItem(List2->row(item));
}

void VocabularyPanel::saveList()
{
    if (m_unreadable) {
        // The file holds something this list does not: say so once before replacing it.
        m_unreadable = false;
        emit status(
            QStringLiteral("词汇箱文件 tool.txt 无法读取，未保存；再按“保存工具箱”将用当前列表覆盖它"));
        return;
    }
    QString error;
    // Writes List2's entries in list order. On failure the list stays as it is and the error goes
    // out through status.
    if (!writeVocabularyFile(m_listFile, entries(), &error))
        emit status(QStringLiteral("词汇箱未能保存：%1").arg(error));
    // Selects the last row after every save attempt; the count check avoids setting a row on an
    // empty list.
    if (List2->count() > 0)
        List2->setCurrentRow(List2->count() - 1);
}

} // namespace quillora
