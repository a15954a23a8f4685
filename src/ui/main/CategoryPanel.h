#pragma once
#include "store/Categories.h"
#include "ui/window/FacedPanel.h"

#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;

namespace quillora {

class PictureButton;
class PictureStore;

// rjlbPIC: the eighteen category labels with the selection frame, the header with the current
// category's name, the path of its folder, the index display and the rename box with its button.
class CategoryPanel : public FacedPanel
{
    Q_OBJECT
public:
    CategoryPanel(QWidget* parent, PictureStore& pictures);

    void setNames(const QStringList& names);
    QStringList names() const;
    void setName(int index, const QString& name);
    // The frame moves to label i: same left, top, width and height.
    void frameLabel(int index);
    void setPath(const QString& path);

    std::array<PictureButton*, CategoryCount> LZBXa;
    QFrame* Shape1;           // selection frame
    QLabel* Label43;          // header: the current category's name
    QLabel* Label44;          // "路径："
    QLabel* Label45;          // the current folder
    QLabel* Label46;          // the index display
    QLineEdit* Text7;         // the rename box
    PictureButton* Picture17; // 确认并保存

signals:
    void categoryClicked(int index);
    void renameClicked();
};

} // namespace quillora
