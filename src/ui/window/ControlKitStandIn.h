#pragma once
// Stands in for the shared control kit (ui/window/ControlKit.h) until it is on this branch: the same
// rows and the same calls, made here, so the windows that use it switch to the kit by their include.
// Only what those windows need is here; the lamp is a picture label until the kit's Lamp arrives.
#include "art/Painters.h"
#include "art/Style.h"
#include "ui/window/HandCursor.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QColor>
#include <QLabel>
#include <QString>
#include <functional>

namespace quillora {

// Where a control sits in its parent, in twips. A width and height of 0 take the size of its picture.
struct PlaceTw
{
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// One control of a window as a table row: designer name, pictures, place, tooltip, what a click does.
struct ButtonRow
{
    QString name;
    QString picture; // "<store>/<item>", pressed picture "<store>/<item>@down"; empty for none
    PlaceTw at;
    QString toolTip = {};
    std::function<void()> action = {};
};

// How the text of a label looks.
struct TextLook
{
    QColor colour;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    double pointSize = 9.0;
    bool bold = false;
};

class ControlKit
{
public:
    ControlKit(QWidget* parent, PictureStore& pictures) : m_parent(parent), m_pictures(pictures) {}

    // A picture button: its picture pair (the press look), the hand cursor, the tooltip, the action.
    PictureButton* pictureButton(const ButtonRow& row) const
    {
        auto* button = new PictureButton(m_parent, row.name);
        if (!row.picture.isEmpty())
            PressLook(button, m_pictures, row.picture);
        if (row.at.w == 0 && row.at.h == 0) {
            button->resize(button->normalPicture().size());
            moveTw(button, row.at.x, row.at.y);
        } else {
            placeTw(button, row.at.x, row.at.y, row.at.w, row.at.h);
        }
        HandCursor(button, m_pictures);
        if (!row.toolTip.isEmpty())
            button->setToolTip(row.toolTip);
        if (row.action)
            QObject::connect(button, &PictureButton::clicked, button, row.action);
        return button;
    }

    // A label that acts as a button.
    PictureButton* clickLabel(const ButtonRow& row, const TextLook& look, const QString& text = {}) const
    {
        PictureButton* label = pictureButton(row);
        applyLook(label, look);
        if (!text.isEmpty())
            label->setText(text);
        return label;
    }

    // A label that only shows its text.
    QLabel* label(const QString& name, PlaceTw at, const TextLook& look, const QString& text = {}) const
    {
        auto* label = new QLabel(m_parent);
        label->setObjectName(name);
        applyLook(label, look);
        placeTw(label, at.x, at.y, at.w, at.h);
        if (!text.isEmpty())
            label->setText(text);
        return label;
    }

    // A round lamp of the size given, filled with the colour.
    QLabel* lamp(const QString& name, PlaceTw at, const QColor& fill) const
    {
        auto* lamp = new QLabel(m_parent);
        lamp->setObjectName(name);
        lamp->setAttribute(Qt::WA_TransparentForMouseEvents);
        placeTw(lamp, at.x, at.y, at.w, at.h);
        setLampFill(lamp, fill);
        return lamp;
    }

    static void setLampFill(QLabel* lamp, const QColor& fill)
    {
        lamp->setPixmap(QPixmap::fromImage(art::lamp(lamp->width(), fill)));
    }

private:
    static void applyLook(QLabel* label, const TextLook& look)
    {
        label->setFont(art::uiFont(look.pointSize, look.bold));
        label->setAlignment(look.alignment);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, look.colour);
        label->setPalette(pal);
    }

    QWidget* m_parent;
    PictureStore& m_pictures;
};

} // namespace quillora
