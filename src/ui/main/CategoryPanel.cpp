#include "ui/main/CategoryPanel.h"
#include "art/Style.h"
#include "ui/main/Controls.h"
#include "ui/window/HandCursor.h"
#include "ui/window/PictureButton.h"
#include "ui/window/PictureStore.h"
#include "ui/window/Twips.h"

#include <QFrame>
#include <QLineEdit>

namespace quillora {

CategoryPanel::CategoryPanel(QWidget* parent, PictureStore& pictures)
    : FacedPanel(parent, QStringLiteral("rjlbPIC"), pictures.picture(QStringLiteral("rjlbPIC/Face")),
                 sizeTw(4935, 1470))
{

    Label43 = makeLabel(this, QStringLiteral("Label43"), 1320, 60, 1160, 255, Qt::white,
                        Qt::AlignLeft | Qt::AlignVCenter);
    Label43->setFont(art::uiFont(9, true));
    Label44 = makeLabel(this, QStringLiteral("Label44"), 2520, 60, 480, 255, Qt::white);
    Label44->setText(QStringLiteral("路径："));
    Label45 = makeLabel(this, QStringLiteral("Label45"), 3000, 60, 1850, 255, Qt::white);

    static const int rows[] = {400, 620, 840};
    static const int columns[] = {120, 915, 1710, 2490, 3285, 4080};
    const QCursor hand = handCursorShape(pictures);
    for (int i = 0; i < CategoryCount; ++i) {
        auto* label = new PictureButton(this, QStringLiteral("LZBXa[%1]").arg(i));
        QFont font = art::uiFont(9);
        font.setPixelSize(11);
        label->setFont(font);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(pal);
        label->setAlignment(Qt::AlignCenter);
        placeTw(label, columns[i % 6], rows[i / 6], 720, 180);
        label->setCursor(hand);
        connect(label, &PictureButton::clicked, this, [this, i] { emit categoryClicked(i); });
        LZBXa[size_t(i)] = label;
    }

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setStyleSheet(QStringLiteral("QFrame { border: 1px solid white; background: transparent; }"));
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Label46 = makeLabel(this, QStringLiteral("Label46"), 1920, 1140, 420, 270, Qt::white);
    Text7 = new QLineEdit(this);
    Text7->setObjectName(QStringLiteral("Text7"));
    Text7->setFont(art::uiFont(9));
    placeTw(Text7, 2400, 1140, 1215, 270);
    Picture17 = makePictureButton(this, pictures, QStringLiteral("Picture17"),
                                  QStringLiteral("rjlbPIC/Picture17"), 3720, 1130);
    connect(Picture17, &PictureButton::clicked, this, &CategoryPanel::renameClicked);

    setNames(defaultCategoryNames());
    frameLabel(0);
    Label46->setText(QStringLiteral("0"));
}

void CategoryPanel::setNames(const QStringList& names)
{
    for (int i = 0; i < CategoryCount && i < names.size(); ++i)
        setName(i, names[i]);
}

QStringList CategoryPanel::names() const
{
    QStringList list;
    for (const PictureButton* label : LZBXa)
        list << label->text();
    return list;
}

void CategoryPanel::setName(int index, const QString& name)
{
    LZBXa[size_t(index)]->setText(name);
}

void CategoryPanel::frameLabel(int index)
{
    Shape1->setGeometry(LZBXa[size_t(index)]->geometry());
    Shape1->raise();
}

void CategoryPanel::setPath(const QString& path)
{
    Label45->setText(path);
    Label45->setToolTip(path);
}

} // namespace quillora
