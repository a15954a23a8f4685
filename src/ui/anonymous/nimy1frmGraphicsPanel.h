#pragma once
#include "ui/window/FacedPanel.h"

#include <QImage>
#include <array>

namespace quillora {

class PictureButton;
class PictureStore;
class RichTextControl;

// The antique-style editor's graphics panel over its right-hand column: the gallery of 103 pictures
// (0..99 small, in rows of eight to fit the column; 100..102 larger), five line pictures and a
// picture-file button. A gallery picture goes into the body at the caret as a static picture, carried
// over the clipboard through the scratch control, and the clipboard ends empty; a line picture goes in
// the same way. The picture-file button is the editing menu's "添加图片", which the window runs.
class AntiqueGraphicsPanel : public FacedPanel
{
    Q_OBJECT
public:
    static constexpr int GalleryCount = 103;
    static constexpr int LineCount = 5;

    AntiqueGraphicsPanel(QWidget* parent, PictureStore& pictures, RichTextControl* body,
                         RichTextControl* scratch);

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
};

} // namespace quillora
