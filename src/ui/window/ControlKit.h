#pragma once
#include <QColor>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace quillora {

class Lamp;
class NameBox;
class PictureButton;
class PictureStore;
class PressDropButton;
class StatusLine;

// Where a control sits in its parent, in twips. A width and height of 0 take the size of the control's
// picture.
struct PlaceTw
{
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// One control of a window as a table row: its designer name, its pictures, its place, its tooltip and
// what it does. A window lists its buttons as rows and makes each with one call.
struct ButtonRow
{
    QString name;    // the designer name, also the objectName
    QString picture; // "<store>/<item>", pressed picture "<store>/<item>@down"; empty for none
    PlaceTw at;
    QString toolTip = {};
    std::function<void()> action = {}; // a left click (a press-and-drop button: a drop on it)
};

// How the text of a label looks.
struct TextLook
{
    QColor colour;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    double pointSize = 9.0;
    bool bold = false;
    int pixelSize = 0; // a fixed pixel size instead of the point size, where a cell is that small
};

// The flat input box drawn onto a window's face: no frame, a coloured ground, light text.
struct BoxLook
{
    QColor ground;
    QColor text = Qt::white;
    QColor disabledText = Qt::white;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// The well a list lies in (and a box that belongs to it): ground, text, border line and corners, and
// the colours of a selected entry.
struct WellLook
{
    QColor ground;
    QColor text;
    QColor border; // a 1 px line; none when invalid
    int radius = 0;
    QString padding = {}; // as a style sheet writes it ("2px", "0 3px"); none when empty
    QString item = {};    // the style of each entry ("height: 16px;"); none when empty
    QColor selectedGround = {};
    QColor selectedText = Qt::white;
};

// The one place the controls of every window are made: picture buttons with their press look, hand
// cursor and tooltip, labels, lamps, input boxes and list wells, all placed in twips. A window makes a
// kit for itself (or for one of its panels) and builds its controls through it:
//
//     ControlKit kit(this, pictures());
//     Picture3 = kit.pictureButton({"Picture3", "button1frm/Picture3", {6690, 2350}, tip, [this] { save();
//     }});
class ControlKit
{
public:
    ControlKit(QWidget* parent, PictureStore& pictures) : m_parent(parent), m_pictures(pictures) {}

    QWidget* parent() const { return m_parent; }
    PictureStore& pictures() const { return m_pictures; }

    // A picture button: its picture pair from the store (the press look), the hand cursor, the tooltip,
    // the action on a left click.
    PictureButton* pictureButton(const ButtonRow& row) const;
    // The same as a press-and-drop button: the action runs when a press ends over it.
    PressDropButton* pressDropButton(const ButtonRow& row) const;
    // A label that acts as a button: its text in the look, the hand cursor, the action on a click.
    PictureButton* clickLabel(const ButtonRow& row, const TextLook& look, const QString& text = {}) const;
    // A label that only shows its text.
    QLabel* label(const QString& name, PlaceTw at, const TextLook& look, const QString& text = {}) const;
    // A window's status line: a label that shows a message too long for it from its start (StatusLine).
    StatusLine* statusLine(const QString& name, PlaceTw at, const TextLook& look) const;
    // A lamp of the size given (its outline a darker shade of the fill unless given).
    Lamp* lamp(const QString& name, PlaceTw at, const QColor& fill, const QColor& outline = {}) const;
    // An ordinary framed input box in the interface font.
    QLineEdit* inputBox(const QString& name, PlaceTw at, const QString& toolTip = {}) const;
    // The same for an entry's name: a name too long for it shows both its ends (NameBox).
    NameBox* nameBox(const QString& name, PlaceTw at) const;
    // A flat input box drawn onto the face.
    QLineEdit* flatBox(const QString& name, PlaceTw at, const BoxLook& look,
                       const QString& toolTip = {}) const;
    // A list in its well, in the interface font.
    QListWidget* listWell(const QString& name, PlaceTw at, const WellLook& look) const;

private:
    void makeButton(PictureButton* button, const ButtonRow& row) const;
    void setUpBox(QLineEdit* box, const QString& name, PlaceTw at, const QString& toolTip) const;

    QWidget* m_parent;
    PictureStore& m_pictures;
};

// Gives a list, an input box or a label the look of a well.
void setWellLook(QWidget* control, const WellLook& look);

// Makes an input box a password box: every character shows as "*" (Qt's own mask is a dot), at once
// as it is typed, and input methods neither show nor predict it.
void setPasswordEcho(QLineEdit* box);

} // namespace quillora
