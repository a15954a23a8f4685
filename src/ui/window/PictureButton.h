#pragma once
#include <QLabel>
#include <QPixmap>

namespace quillora {

class PictureStore;

// A picture or label that acts as a button: it shows its pressed picture while a mouse button is down
// on it and its normal picture after the release (the press look), and emits clicked() when the left
// button is released over it. Text-only labels use it too, without pictures.
class PictureButton : public QLabel
{
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent, const QString& designerName = QString());

    void setPictures(const QPixmap& normal, const QPixmap& pressed, const QPixmap& hover = QPixmap());
    // The normal picture now; the pressed and hover pictures are painted from the store the first
    // time they are shown (most buttons of a window are never pressed in a session).
    void setPictures(PictureStore& store, const QString& pictureName);
    bool isShowingPressed() const { return m_showingPressed; }
    void showHover(bool on);
    const QPixmap& normalPicture() const { return m_normal; }

    // The keyboard's and the screen reader's press: what a left click does (Space or Enter when the
    // button has the focus; the press action of the accessibility interface).
    virtual void activate();
    // Whether anything listens to the button: a control that acts is a button to the keyboard and to
    // a screen reader, one that does not is a picture or a text.
    bool acts() const;
    // What a screen reader calls it: its accessible name, else its tooltip, else its text.
    QString spokenName() const;
    // Makes the accessibility interface of picture buttons known to Qt (once per program).
    static void installAccessibility();

signals:
    void clicked();
    void pressed(Qt::MouseButton button, QPoint pos);
    void released(Qt::MouseButton button, QPoint pos);
    void doubleClicked();
    void entered(); // the pointer moved onto the control (hover pictures)

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    void showPicture(const QPixmap& picture);
    const QPixmap& pressedPicture();
    const QPixmap& hoverPicture();
    PictureStore* m_store = nullptr; // where the pressed and hover pictures come from, until fetched
    QString m_pictureName;
    bool m_pressedFetched = true;
    bool m_hoverFetched = true;
    QPixmap m_normal;
    QPixmap m_pressed;
    QPixmap m_hover;
    bool m_showingPressed = false;
};

// Gives the button its pair of pictures from the store: "<name>" and "<name>@down".
void PressLook(PictureButton* button, PictureStore& pictures, const QString& pictureName);

} // namespace quillora
