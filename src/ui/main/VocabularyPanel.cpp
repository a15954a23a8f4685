#include "ui/main/VocabularyPanel.h"
#include "art/Style.h"
#include "store/VocabularyFile.h"
#include "ui/main/Controls.h"
#include "ui/window/HandCursor.h"
#include "ui/window/PictureStore.h"
#include "ui/window/PressDropButton.h"
#include "ui/window/Twips.h"

#include <QLineEdit>
#include <QListWidget>

namespace quillora {

namespace {

const QString LightBlue = QStringLiteral("rgb(197, 221, 248)");
const QString DarkGreen = QStringLiteral("rgb(0, 64, 0)");

} // namespace

VocabularyPanel::VocabularyPanel(QWidget* parent, PictureStore& pictures, QString listFile)
    : FacedPanel(parent, QStringLiteral("zychPIC"), pictures.picture(QStringLiteral("zychPIC/Background")),
                 sizeTw(4935, 1470)),
      m_listFile(std::move(listFile))
{

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(art::uiFont(9));
    Text1->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid rgb(90, 140, "
                       "125); border-radius: 2px; padding: 0 3px; }")
            .arg(LightBlue, DarkGreen));
    placeTw(Text1, 120, 120, 2400, 300);

    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setFont(art::uiFont(9));
    List2->setStyleSheet(
        QStringLiteral("QListWidget { background: %1; color: %2; border: 1px solid rgb(90, 140, "
                       "125); border-radius: 2px; }"
                       "QListWidget::item:selected { background: rgb(70, 138, 120); color: white; }")
            .arg(LightBlue, DarkGreen));
    List2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List2->setTextElideMode(Qt::ElideRight);
    placeTw(List2, 120, 480, 2400, 870);

    Label90 = makeButton(pictures, QStringLiteral("Label90"), 120);
    Label67 = makeButton(pictures, QStringLiteral("Label67"), 480);
    Label91 = makeButton(pictures, QStringLiteral("Label91"), 840);
    connect(Label90, &PressDropButton::dropped, this, &VocabularyPanel::addEntry);
    connect(Label67, &PressDropButton::dropped, this, &VocabularyPanel::deleteEntry);
    connect(Label91, &PressDropButton::dropped, this, &VocabularyPanel::saveList);

    Label88 = makeLabel(this, QStringLiteral("Label88"), 2640, 1170, 600, 255, Qt::white);
    Label88->setText(QStringLiteral("总量："));
    Label89 = makeLabel(this, QStringLiteral("Label89"), 3240, 1170, 900, 255, QColor(0, 255, 0));
    Label89->setFont(art::uiFont(9, true));
    Label89->setText(QStringLiteral("0"));

    connect(List2, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit entryChosen(item->text()); });
}

PressDropButton* VocabularyPanel::makeButton(PictureStore& pictures, const QString& name, int y)
{
    auto* button = new PressDropButton(this, name);
    PressLook(button, pictures, QStringLiteral("zychPIC/") + name);
    button->setCursor(handCursorShape(pictures));
    placeTw(button, 2640, y, 2175, 300);
    return button;
}

void VocabularyPanel::readList()
{
    const VocabularyList list = readVocabularyFile(m_listFile);
    if (!list.ok) {
        m_unreadable = true;
        emit status(QStringLiteral("词汇箱文件 tool.txt 无法读取：%1").arg(list.error));
        return;
    }
    // Every entry stays one entry, however long it is.
    List2->addItems(list.entries);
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
    List2->setCurrentRow(List2->count() - 1);
}

void VocabularyPanel::deleteEntry()
{
    QListWidgetItem* item = List2->currentItem();
    if (!item || !item->isSelected() || item->text().isEmpty())
        return;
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
    if (!writeVocabularyFile(m_listFile, entries(), &error))
        emit status(QStringLiteral("词汇箱未能保存：%1").arg(error));
    if (List2->count() > 0)
        List2->setCurrentRow(List2->count() - 1);
}

} // namespace quillora
