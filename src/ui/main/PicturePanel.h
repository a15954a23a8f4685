#pragma once
#include "ui/window/FacedPanel.h"
#include <QPixmap>
#include <QWidget>

namespace quillora {

class PictureButton;
class PictureStore;
class RichTextControl;

// tuPM: the picture window. A locked gallery of 103 small pictures that the user drags into the diary,
// a button that adds a picture file, one that closes the panel, and the main window's two transparency
// buttons.
class PicturePanel : public FacedPanel
{
    Q_OBJECT
public:
    PicturePanel(QWidget* parent, PictureStore& pictures);

    // Puts the gallery pictures into RichtuPM one by one, as the body takes a pasted bitmap, then locks
    // it. Done once, when the panel is first shown: the pictures cost nothing until someone looks.
    void fillGallery();
    bool isGalleryFilled() const { return m_galleryFilled; }

    RichTextControl* RichtuPM;
    PictureButton* Picture76; // 添加图片文件
    PictureButton* Picture77; // 关闭图片窗口
    PictureButton* Picture80; // 增加透明
    PictureButton* Picture79; // 减小透明

signals:
    void addPictureFileClicked();
    void moreTransparentClicked();
    void lessTransparentClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    PictureStore& m_pictures;
    bool m_galleryFilled = false;
};

} // namespace quillora
