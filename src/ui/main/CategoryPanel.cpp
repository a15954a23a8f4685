/*
 * Builds the category panel: a header, a grid of category labels, a selection frame, an index
 * display, and a rename box with its confirm button. A click on label i emits categoryClicked(i)
 * and the button emits renameClicked; the panel does not act on either itself, and the receiver
 * updates it through setName, frameLabel and setPath. The constructor ends by showing the default
 * names with the frame on label 0, so it must come after every label and Shape1 exist.
 */
#include "ui/main/CategoryPanel.h"
#include "library/PictureStore.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QFrame>
#include <QLineEdit>

namespace quillora {

CategoryPanel::CategoryPanel(QWidget* parent, PictureStore& pictures)
    : FacedPanel(parent, QStringLiteral("rjlbPIC"), pictures.picture(QStringLiteral("rjlbPIC/Face")),
                 sizeTw(4935, 1470))
{
    const ControlKit kit(this, pictures);
    const TextLook white{Qt::white};
    Label43 =
        kit.label(QStringLiteral("Label43"), {1320, 105, 1160, 225}, {.colour = Qt::white, .bold = true});
    Label44 = kit.label(QStringLiteral("Label44"), {2520, 105, 480, 225}, white, QStringLiteral("路径："));
    Label45 = kit.label(QStringLiteral("Label45"), {3000, 105, 1850, 225}, white);

    // Label i sits at column i % 6 and row i / 6, so label 7 lands at left 915, top 620; with
    // three rows, CategoryCount may be at most 18.
    static const int rows[] = {400, 620, 840};
    static const int columns[] = {120, 915, 1710, 2490, 3285, 4080};
    const TextLook cell{.colour = Qt::white, .alignment = Qt::AlignCenter, .pixelSize = 11};
    for (int i = 0; i < CategoryCount; ++i) {
        LZBXa[size_t(i)] = kit.clickLabel({QStringLiteral("LZBXa[%1]").arg(i),
                                           {},
                                           {columns[i % 6], rows[i / 6], 720, 180},
                                           {},
                                           [this, i] { emit categoryClicked(i); }},
                                          cell);
    }

    // The frame is transparent to the mouse, so a click on a framed label still reaches the label
    // beneath.
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setStyleSheet(QStringLiteral("QFrame { border: 1px solid white; background: transparent; }"));
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Label46 = kit.label(QStringLiteral("Label46"), {1920, 1200, 420, 210}, white, QStringLiteral("0"));
    Text7 = kit.inputBox(QStringLiteral("Text7"), {2400, 1140, 1215, 270});
    Picture17 = kit.pictureButton(
        {QStringLiteral("Picture17"), QStringLiteral("rjlbPIC/Picture17"), {3720, 1130}, {}, [this] {
             emit renameClicked();
         }});
    Picture17->setAccessibleName(QStringLiteral("确认并保存")); // its caption, drawn on the picture

    setNames(defaultCategoryNames());
    frameLabel(0);
}

void CategoryPanel::setNames(const QStringList& names)
{
    // Extra names are ignored, and with fewer names than labels the remaining labels keep their
    // text.
    for (int i = 0; i < CategoryCount && i < names.size(); ++i)
        setName(i, names[i]);
}

QStringList CategoryPanel::names() const
{
    QStringList list;
    // The list always has CategoryCount entries, one per label in index order, whatever setNames
    // was given.
    for (const PictureButton* label : LZBXa)
        list << label->text();
    return list;
}

void CategoryPanel::setName(int index, const QString& name)
{
    // The index is not checked; it must lie in 0..CategoryCount-1.
    LZBXa[size_t(index)]->setText(name);
}

void CategoryPanel::frameLabel(int index)
{
    Shape1->setGeometry(LZBXa[size_t(index)]->geometry());
    // Raised so the outline draws over the label it now covers.
    Shape1->raise();
}

void CategoryPanel::setPath(const QString& path)
{
    Label45->setText(path);
    // The tooltip carries the whole path for when it is wider than the label.
    Label45->setToolTip(path);
}

} // namespace quillora
