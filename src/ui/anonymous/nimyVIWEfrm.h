#pragma once
#include "ui/window/SkinnedWindow.h"

#include <QPointer>
#include <array>

class QTextEdit;
class QTimer;

namespace quillora {

class AppContext;
class PictureButton;
class RichTextControl;

// nimyVIWEfrm: the auto-browse reader. It shows the default-style editor's plain text in a tall field
// behind a frame and moves the field up by one twip a tick, so the text rises slowly for reading. The
// bottom bar chooses the text size (9, 18, 32 points) and the speed (a tick every 100, 80 or 10 ms),
// restarts from the top with the body's text of that moment, and closes the reader. The reader stops
// by itself once the text has risen out of the frame. It is dragged by its frame and its text.
class AutoBrowseReader : public SkinnedWindow
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "nimyVIWEfrm";
    static constexpr int FieldHeightTw = 245745;
    static constexpr std::array<int, 3> Sizes{9, 18, 32};
    static constexpr std::array<int, 3> Intervals{100, 80, 10};

    explicit AutoBrowseReader(AppContext& ctx);

    // The body to read; its plain text now, the field back at the top of the frame, scrolling.
    void readFrom(RichTextControl* body);
    // The restart button: the body's text of this moment, from the top.
    void restart();
    // The close button: the editor is told (closed()), then the reader unloads itself.
    void closeReader();
    // One tick of the scroll timer.
    void Timer1Tick();

    int fieldTopTw() const { return m_topTw; }
    bool isScrolling() const;
    // The text has risen wholly above the frame.
    bool hasTextLeftFrame() const;

    QWidget* Picture1;                          // the viewing frame
    QTextEdit* Text1;                           // the tall text field inside it
    std::array<PictureButton*, 3> sizeMarkers;  // Image1..Image3: 9, 18, 32 pt
    std::array<PictureButton*, 3> speedMarkers; // Image4..Image6: 100, 80, 10 ms
    PictureButton* Picture2;                    // restart
    PictureButton* Picture3;                    // close
    QTimer* Timer1;

signals:
    void closed();

private:
    void chooseSize(int index);
    void chooseSpeed(int index);
    void placeField();

    QPointer<RichTextControl> m_body;
    int m_topTw = 0;
};

} // namespace quillora
