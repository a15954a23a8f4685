#pragma once
#include "ui/editors/StandaloneEditor.h"

class QComboBox;
class QLabel;

namespace quillora {

class PictureButton;
class ResizeGrip;

// A rectangle drawn as a border line in a colour: the editor's outer frame and its title bar.
class FrameShape : public QWidget
{
    Q_OBJECT
public:
    FrameShape(QWidget* parent, const QString& designerName);
    void setBorderColour(const QColor& colour);
    QColor borderColour() const { return m_colour; }
    // A faint wash of the border colour inside the line (the title bar has one).
    void setWashed(bool washed) { m_washed = washed; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
    bool m_washed = false;
};

// The font-bar editor: the simplified, resizable writing window. A white face framed in a colour drawn
// at random, the body, the font and size boxes that follow the selection, and the top bar's buttons:
// width and height steps on the left; back to the main window, maximise, restore, front, back, the font
// dialog and a picture file on the right, laid out from the title bar's right end.
class FontBarEditor : public StandaloneEditor
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "teAfrm1";

    explicit FontBarEditor(AppContext& ctx);

    // The frame colour from three numbers in [0, 1): 255 x r + 1 each, rounded halves to even, at most 255.
    static QColor frameColourFrom(double r1, double r2, double r3);
    QColor frameColour() const;

    // --- the window's procedures, in twips ---
    // Places everything for the window's present size; ends a running resize below the minimum.
    void layOut();
    void maximise();
    void restore();
    void changeWidth(int twips);
    void changeHeight(int twips);

    static constexpr int InitialWidth = 7875;
    static constexpr int InitialHeight = 9480;
    static constexpr int MinimumWidth = 2000;
    static constexpr int MinimumHeight = 1500;

    // --- controls ---
    FrameShape* Shape2; // the outer frame
    FrameShape* Shape1; // the title bar
    QLabel* Label1;
    QComboBox* cmbFont;
    QComboBox* cmbSize;
    PictureButton* Picture8;  // 横向缩小
    PictureButton* Picture7;  // 横向增大
    PictureButton* Picture9;  // 纵向缩小
    PictureButton* Picture10; // 纵向增大
    PictureButton* Picture1;  // 返回主界面
    PictureButton* Picture12; // 最大化窗口
    PictureButton* Picture13; // 还原窗口大小
    PictureButton* Picture2;  // 前置本窗口
    PictureButton* Picture3;  // 将窗口置后
    PictureButton* Picture4;  // 设置文字数据
    PictureButton* Picture5;  // 插入图形
    QLabel* Picture6;         // holds the picture to insert, never shown
    ResizeGrip* RmcSkinnerIMG;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTopBar();
    void buildFontBoxes();
    // The right chain from the title bar's right end: Picture1 first, then each to the left of the last.
    void layChain(int titleLeft, int titleWidth);
    void insertPictureFile();
    void applyFontName(const QString& text);
    void applyFontSize(const QString& text);
    void showSelectionFontName();
    void showSelectionFontSize();

    // After maximise and restore their own last steps hold until the size changes another way.
    enum class Finish { None, Maximised, Restored };
    Finish m_finish = Finish::None;
    bool m_settingSize = false;
};

} // namespace quillora
