/*
 * Reader window: a frame widget holds a tall, read-only text field that takes no clicks or focus,
 * and a timer lowers m_topTw by one twip each tick while placeField moves the field to that height
 * in pixels. readFrom keeps the body and calls restart, which reloads the body's plain text, puts
 * the field back at the top and starts the timer. Each tick first asks hasTextLeftFrame and stops
 * the timer once the text is wholly above the frame. The size and speed markers set the field's
 * font and the timer's interval, and closeReader emits closed before the window deletes itself.
 */
#include "ui/anonymous/nimyVIWEfrm.h"
#include "art/Style.h"
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/anonymous/AnonymousSideWindows.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"
#include "ui/window/WindowDragger.h"

#include <QTextEdit>
#include <QTimer>

namespace quillora {

AutoBrowseReader::AutoBrowseReader(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), QStringLiteral("自动浏览"), ctx.pictures(),
                    ctx.dialogs(), Options{true, false, true})
{
    setSizeTw(9585, 5175);
    setFace(QStringLiteral("nimyPIC/ReaderFace"));

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    placeTw(Picture1, 100, 120, 9375, 4575);

    Text1 = new QTextEdit(Picture1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFrameShape(QFrame::NoFrame);
    // Without scroll bars the field never scrolls inside itself; the text moves only because the
    // whole field is moved.
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setTextInteractionFlags(Qt::NoTextInteraction);
    Text1->setFocusPolicy(Qt::NoFocus);
    // A 10-pixel margin keeps the text off the field's edges.
    Text1->document()->setDocumentMargin(10);
    QPalette paper = Text1->palette();
    paper.setColor(QPalette::Base, QColor(250, 246, 236));
    paper.setColor(QPalette::Text, QColor(40, 36, 30));
    Text1->setPalette(paper);
    Text1->setFont(art::uiFont(Sizes[0]));
    placeTw(Text1, 0, 0, 9375, FieldHeightTw);
    // The reader is dragged like the other side windows: by its frame and by the text, which takes no
    // clicks of its own, so it can be moved off the editor's controls.
    dragger()->attachSurface(Picture1);
    dragger()->attachSurface(Text1->viewport());

    const ControlKit kit(this, pictures());
    const int sizeX[] = {3550, 4050, 4560};
    const int speedX[] = {6210, 6720, 7220};
    // Marker i stands for Sizes[i] and Intervals[i]; the markers sit 60 twips lower than the
    // restart and close buttons.
    for (int i = 0; i < 3; ++i) {
        sizeMarkers[size_t(i)] = kit.pictureButton({QStringLiteral("Image%1").arg(i + 1),
                                                    {},
                                                    {sizeX[i], 4800 + 60, 240, 240},
                                                    QStringLiteral("文字%1磅").arg(Sizes[size_t(i)]),
                                                    [this, i] { chooseSize(i); }});
        speedMarkers[size_t(i)] =
            kit.pictureButton({QStringLiteral("Image%1").arg(i + 4),
                               {},
                               {speedX[i], 4800 + 60, 240, 240},
                               QStringLiteral("每%1毫秒移动一次").arg(Intervals[size_t(i)]),
                               [this, i] { chooseSpeed(i); }});
    }
    Picture2 = kit.pictureButton({QStringLiteral("Picture2"),
                                  QStringLiteral("nimyPIC/ReaderRestart"),
                                  {8160, 4800},
                                  QStringLiteral("取日记现在的内容，从头开始浏览"),
                                  [this] { restart(); }});
    Picture3 = kit.pictureButton({QStringLiteral("Picture3"),
                                  QStringLiteral("nimyPIC/ReaderClose"),
                                  {8850, 4800},
                                  QStringLiteral("关闭自动浏览"),
                                  [this] { closeReader(); }});

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &AutoBrowseReader::Timer1Tick);

    // The speed is chosen before the timer starts, so the first tick comes after 100 ms.
    chooseSize(0);
    chooseSpeed(0);
    Timer1->start();
    centreOn(ctx.screen());
}

void AutoBrowseReader::readFrom(RichTextControl* body)
{
    m_body = body;
    restart();
}

void AutoBrowseReader::restart()
{
    // Plain text only: the reader shows words, not the entry's pictures or formatting.
    Text1->setPlainText(bodyPlainText(m_body).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The field's top goes back level with the frame's top.
    m_topTw = 0;
    placeField();
    // Starting again also resumes a timer that stopped because the text had left the frame.
    Timer1->start();
}

void AutoBrowseReader::closeReader()
{
    // The signal goes out first, while the reader is still whole; deleteLater destroys it only
    // after control returns to the event loop.
    emit closed();
    Timer1->stop();
    hide();
    deleteLater();
}

void AutoBrowseReader::Timer1Tick()
{
    // The check comes before the move, so the field never goes past the point where its text has
    // gone.
    if (hasTextLeftFrame()) {
        // Nothing is left to read: the field would rise on through empty space until the reader closes.
        Timer1->stop();
        return;
    }
    --m_topTw;
    placeField();
}

bool AutoBrowseReader::isScrolling() const
{
    return Timer1->isActive();
}

bool AutoBrowseReader::hasTextLeftFrame() const
{
    QTextDocument* doc = Text1->document();
    // Wrapping at the field's present width and font makes the document height match what is
    // shown.
    doc->setTextWidth(Text1->width()); // no frame, no scroll bars: the field is all text
    // The text's bottom is the field's top plus the lesser of the text height and the field
    // height; with 600 pixels of text it turns true once the field's y reaches -600.
    const double textBottom = Text1->y() + std::min<double>(doc->size().height(), Text1->height());
    return textBottom <= 0;
}

// Integer division truncates toward zero: m_topTw from -1 to -14 gives y = 0 and -15 gives y = -1,
// so at 100 ms a tick the text rises one pixel every 1.5 seconds.
void AutoBrowseReader::placeField()
{
    // One twip a tick; at 15 twips a pixel the text rises one pixel every fifteen ticks.
    Text1->move(0, m_topTw / TwipsPerPixel);
}

void AutoBrowseReader::chooseSize(int index)
{
    // Exactly one marker of the row shows as chosen.
    for (int i = 0; i < 3; ++i)
        showMarker(sizeMarkers[size_t(i)], pictures(), i == index);
    Text1->setFont(art::uiFont(Sizes[size_t(index)]));
}

void AutoBrowseReader::chooseSpeed(int index)
{
    for (int i = 0; i < 3; ++i)
        showMarker(speedMarkers[size_t(i)], pictures(), i == index);
    Timer1->setInterval(Intervals[size_t(index)]);
}

} // namespace quillora
