#pragma once
#include "ui/window/FacedPanel.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <array>

namespace quillora {

class PictureButton;
class PictureStore;
class RichTextControl;

// The graphics panel of the anonymous editors: a gallery of 103 pictures (0..99 small, in rows; 100..102
// larger), five line pictures and a picture-file button. A gallery picture goes into the body at the
// caret as a static picture, carried over the clipboard through the scratch control, and the clipboard is
// empty afterwards. The picture-file button is the editing menu's "添加图片", which the window runs. Each
// editor gives the panel its own face and layout.
class GraphicsPanel : public FacedPanel
{
    Q_OBJECT
public:
    static constexpr int GalleryCount = 103;
    static constexpr int LineCount = 5;

    enum class LineInsert {
        PastedBitmap,   // pasted as a bitmap; the line picture stays on the clipboard
        LikeTheGallery, // as a gallery picture: a static picture, the clipboard ends empty
    };

    struct Layout
    {
        QString designerName;
        QString face;       // picture names
        QString linePrefix; // + "1".."5"
        QString pictureFile;
        QString close;
        QSize sizeTw;
        int columns;    // gallery pictures in a row
        int left;       // pixels: the gallery's left edge
        int galleryTop; // pixels: the first row
        int largeTop;   // pixels: the row of the three larger pictures
        int largeLeft;
        int lineLeft; // pixels: the line pictures
        int lineTop;
        int linePitch;
        int lineWidth; // 0: each line picture's own width
        QPoint pictureFileTw;
        QPoint closeTw;
        LineInsert lines;
    };
    // The default-style editor's panel, its gallery in rows of ten.
    static Layout defaultStyle();
    // The antique-style editor's panel over its narrower right-hand column, in rows of eight.
    static Layout antiqueStyle();

    GraphicsPanel(QWidget* parent, const Layout& layout, PictureStore& pictures, RichTextControl* body,
                  RichTextControl* scratch);

    // The pictures as the panel shows them and inserts them.
    QImage galleryImage(int index) const;
    QImage lineImage(int number) const; // 1..5

    void insertGalleryPicture(int index);
    void insertLinePicture(int number);

    std::array<PictureButton*, GalleryCount> Image2{}; // the gallery
    std::array<PictureButton*, LineCount> Image3{};    // the line pictures 1..5
    PictureButton* Picture22;                          // a picture file
    PictureButton* Picture23;                          // close

signals:
    void pictureFileClicked();

private:
    void insertOverClipboard(const QImage& image);

    PictureStore& m_pictures;
    RichTextControl* m_body;
    RichTextControl* m_scratch;
    Layout m_layout;
};

} // namespace quillora
