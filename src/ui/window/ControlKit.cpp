/*
 * Builds and styles the controls of a window. Each factory creates its control as a child of the
 * kit's parent, gives it its look (font, palette, picture pair or style sheet) and places it in
 * twips. Buttons share makeButton, labels and status lines share applyTextLook, and input boxes
 * share setUpBox. flatBox builds on inputBox, and clickLabel builds on pictureButton. The free
 * functions setWellLook and setPasswordEcho restyle a control that already exists.
 */
#include "ui/window/ControlKit.h"
#include "art/Style.h"
#include "library/PictureStore.h"
#include "ui/window/HandCursor.h"
#include "ui/window/Lamp.h"
#include "ui/window/NameBox.h"
#include "ui/window/PressDropButton.h"
#include "ui/window/StatusLine.h"
#include "ui/window/Twips.h"

#include <QLineEdit>
#include <QListWidget>
#include <QProxyStyle>

namespace quillora {

namespace {

void place(QWidget* control, PlaceTw at)
{
    placeTw(control, at.x, at.y, at.w, at.h);
}

void applyTextLook(QLabel* label, const TextLook& look)
{
    // A positive pixelSize overrides the point size the font was made with; 0 keeps the point
    // size.
    QFont font = art::uiFont(look.pointSize, look.bold);
    if (look.pixelSize > 0)
        font.setPixelSize(look.pixelSize);
    label->setFont(font);
    label->setAlignment(look.alignment);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, look.colour);
    label->setPalette(pal);
}

// The application's style, but for the character a password box shows and the moment it shows it.
class PasswordMaskStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Only these two hints change; every other hint falls through to the base style.
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Writes a colour as a style-sheet rgba() with alpha on the 0–255 scale, e.g. opaque red becomes
// "rgba(255, 0, 0, 255)".
QString css(const QColor& colour)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

} // namespace

void ControlKit::makeButton(PictureButton* button, const ButtonRow& row) const
{
    if (!row.picture.isEmpty())
        PressLook(button, m_pictures, row.picture);
    // Width and height both 0 mean the picture's own size: the button is sized in pixels from the
    // normal picture's device-independent size, and only its position is converted from twips. A
    // row with just one of them 0 goes through place as given.
    if (row.at.w == 0 && row.at.h == 0) {
        button->resize(button->normalPicture().deviceIndependentSize().toSize());
        moveTw(button, row.at.x, row.at.y);
    } else {
        place(button, row.at);
    }
    HandCursor(button, m_pictures);
    if (!row.toolTip.isEmpty())
        button->setToolTip(row.toolTip);
}

PictureButton* ControlKit::pictureButton(const ButtonRow& row) const
{
    auto* button = new PictureButton(m_parent, row.name);
    makeButton(button, row);
    // The button is the connection's context, so the action is no longer called once the button is
    // destroyed.
    if (row.action)
        QObject::connect(button, &PictureButton::clicked, button, row.action);
    return button;
}

PressDropButton* ControlKit::pressDropButton(const ButtonRow& row) const
{
    auto* button = new PressDropButton(m_parent, row.name);
    makeButton(button, row);
    if (row.action)
        QObject::connect(button, &PressDropButton::dropped, button, [action = row.action] { action(); });
    return button;
}

PictureButton* ControlKit::clickLabel(const ButtonRow& row, const TextLook& look, const QString& text) const
{
    // Made as an ordinary picture button first, so it gets the same cursor, tooltip, placement and
    // click action before the text look is laid over it.
    PictureButton* label = pictureButton(row);
    applyTextLook(label, look);
    if (!text.isEmpty())
        label->setText(text);
    return label;
}

QLabel* ControlKit::label(const QString& name, PlaceTw at, const TextLook& look, const QString& text) const
{
    auto* label = new QLabel(m_parent);
    label->setObjectName(name);
    applyTextLook(label, look);
    place(label, at);
    if (!text.isEmpty())
        label->setText(text);
    return label;
}

StatusLine* ControlKit::statusLine(const QString& name, PlaceTw at, const TextLook& look) const
{
    auto* line = new StatusLine(m_parent);
    line->setObjectName(name);
    applyTextLook(line, look);
    place(line, at);
    return line;
}

Lamp* ControlKit::lamp(const QString& name, PlaceTw at, const QColor& fill, const QColor& outline) const
{
    auto* lamp = new Lamp(m_parent, name, fill, outline);
    place(lamp, at);
    return lamp;
}

QLineEdit* ControlKit::inputBox(const QString& name, PlaceTw at, const QString& toolTip) const
{
    auto* box = new QLineEdit(m_parent);
    setUpBox(box, name, at, toolTip);
    return box;
}

NameBox* ControlKit::nameBox(const QString& name, PlaceTw at) const
{
    auto* box = new NameBox(m_parent);
    setUpBox(box, name, at, {});
    return box;
}

void ControlKit::setUpBox(QLineEdit* box, const QString& name, PlaceTw at, const QString& toolTip) const
{
    box->setObjectName(name);
    box->setFont(art::uiFont(9));
    if (!toolTip.isEmpty())
        box->setToolTip(toolTip);
    place(box, at);
}

QLineEdit* ControlKit::flatBox(const QString& name, PlaceTw at, const BoxLook& look,
                               const QString& toolTip) const
{
    // All three colour groups get the ground, so the box keeps it when the window is inactive or
    // the box is disabled; only the disabled group takes the disabled text colour.
    QLineEdit* box = inputBox(name, at, toolTip);
    box->setFrame(false);
    box->setAlignment(look.alignment);
    QPalette pal = box->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, look.ground);
        pal.setColor(group, QPalette::Text, group == QPalette::Disabled ? look.disabledText : look.text);
    }
    box->setPalette(pal);
    return box;
}

QListWidget* ControlKit::listWell(const QString& name, PlaceTw at, const WellLook& look) const
{
    auto* list = new QListWidget(m_parent);
    list->setObjectName(name);
    list->setFont(art::uiFont(9));
    setWellLook(list, look);
    place(list, at);
    return list;
}

void setPasswordEcho(QLineEdit* box)
{
    // Parented to the box, so the style is destroyed with it; each password box gets its own
    // proxy.
    auto* style = new PasswordMaskStyle;
    style->setParent(box);
    box->setStyle(style);
    box->setEchoMode(QLineEdit::Password);
    box->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText);
}

void setWellLook(QWidget* control, const WellLook& look)
{
    // The style sheet names the Qt class the control is made of.
    const QMetaObject* meta = control->metaObject();
    // Walks up from the control's own class to the first class whose name starts with 'Q', e.g. a
    // StatusLine is styled as QLabel. The walk stops at the root class if none matches.
    while (meta->superClass() && !QByteArray(meta->className()).startsWith('Q'))
        meta = meta->superClass();
    const QString type = QString::fromLatin1(meta->className());
    // Ground and text are always set. Border, radius and padding are added only when set, and the
    // item and selected-item rules follow after the closing brace.
    QString sheet =
        QStringLiteral("%1 { background: %2; color: %3;").arg(type, css(look.ground), css(look.text));
    if (look.border.isValid())
        sheet += QStringLiteral(" border: 1px solid %1;").arg(css(look.border));
    if (look.radius > 0)
        sheet += QStringLiteral(" border-radius: %1px;").arg(look.radius);
    if (!look.padding.isEmpty())
        sheet += QStringLiteral(" padding: %1;").arg(look.padding);
    sheet += QStringLiteral(" }");
    if (!look.item.isEmpty())
        sheet += QStringLiteral("%1::item { %2 }").arg(type, look.item);
    if (look.selectedGround.isValid()) {
        sheet += QStringLiteral("%1::item:selected { background: %2; color: %3; }")
                     .arg(type, css(look.selectedGround), css(look.selectedText));
    }
    control->setStyleSheet(sheet);
}

} // namespace quillora
