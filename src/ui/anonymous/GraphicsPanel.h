#pragma once
#include "ui/window/FacedPanel.h"

#include <QImage>
#include <array>

namespace quillora {

class PictureButton;
class PictureStore;
class RichTextControl;

// The graphics panel of the anonymous editors: a gallery of 103 pictures (0..99 small, in rows of ten;
// 100..102 larger), five line pictures and a picture-file button. A gallery picture goes into the body at
// the caret as a static picture, carried over the clipboard through the scratch control, and the
// clipboard is empty afterwards; a line picture is pasted into the body as a bitmap and stays on the
// clipboard. The picture-file button is the editing menu's "添加图片", which the window runs.
class GraphicsPanel : public FacedPanel
{
    Q_OBJECT
public:
    static constexpr int GalleryCount = 103;
    static constexpr int LineCount = 5;

    GraphicsPanel(QWidget* parent, const QString& designerName, PictureStore& pictures, RichTextControl* body,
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
    PictureStore& m_pictures;
    RichTextControl* m_body;
    RichTextControl* m_scratch;
};

} // namespace quillora
