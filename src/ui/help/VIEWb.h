#pragma once
#include "library/PhraseLibrary.h"
#include "ui/window/SkinnedWindow.h"

class QLabel;
class QListWidget;
class QTextEdit;
class QTimer;

namespace quillora {

class AppContext;
class FacedPanel;
class PictureButton;

// The browse window "超级编辑浏览": the main window's text as plain text in a large box, where the user
// reads, types, adds report comments and the 900 English sentences with a click, and lets the text scroll
// up by itself at one of three speeds. Leaving it puts the text back into the main window's body.
// Centred, not draggable, not on top; loaded afresh each time it is opened.
class VIEWb : public SkinnedWindow
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "VIEWb";

    // The text box's size and place in its frame at load, in twips.
    static constexpr int TextWidthTw = 7455;
    static constexpr int TextHeightTw = 6945;
    // While scrolling, the box is this tall, so the whole text is laid out in one piece inside the frame.
    static constexpr int ScrollingHeightTw = 9999999;
    // Every tick moves the text up by this much.
    static constexpr int ScrollStepTw = 40;

    explicit VIEWb(AppContext& ctx);

    // What the list panel shows.
    enum class ListKind { Comments, English, Chinese, Mixed };

    // --- the window's procedures ---
    // `duBIAO` fills the list: the comments first..last of a comment list, in index order.
    void duBIAO(CommentList list, int first, int last);
    // The scrolling tick: the text moves up a step; once its last line is in view it stops there.
    void Timer1Tick();

    // --- the state the user sees ---
    bool isScrolling() const;
    int scrollInterval() const;
    // The text box's left edge, measured from the frame's left edge at the start (the frame grows to the
    // left with a box wider than it).
    int textLeftTw() const { return m_textLeft; }
    int textTopTw() const { return m_textTop; }
    int textWidthTw() const { return m_textWidth; }
    int textHeightTw() const { return m_textHeight; }
    // The text box's text, lines ended by CR LF as the program's texts carry them.
    QString text() const;
    // True when the bottom of the text's last line lies inside the frame.
    bool lastLineInView() const;

    // --- controls ---
    QWidget* Picture1;     // the text frame
    QTextEdit* Text1;      // the text
    QWidget* Picture6;     // the list panel over the frame
    QListWidget* List1;    // the phrases
    FacedPanel* Picture15; // the comment-list buttons
    FacedPanel* Picture17; // the sentence-list buttons
    QLabel* Image3;        // the speed marker
    QTimer* Timer1;

    PictureButton* Picture14; // 教师专用评语输入
    PictureButton* Picture16; // 英语900句输入
    PictureButton* Picture21; // 恢复正常输入状态
    PictureButton* Picture12; // 幼儿评语
    PictureButton* Picture10; // 小学评语
    PictureButton* Picture9;  // 初中评语
    PictureButton* Picture8;  // 高中评语
    PictureButton* Picture7;  // 通用评语大全
    PictureButton* Picture18; // 英文900句输入
    PictureButton* Picture19; // 中文900句输入
    PictureButton* Picture20; // 中英文900句输入
    PictureButton* Picture5;  // 开始自动浏览
    PictureButton* Picture4;  // 停止并还原
    PictureButton* Picture2;  // 扩宽屏幕
    PictureButton* Picture3;  // 缩小屏幕
    PictureButton* Picture13; // 退出

    PictureButton* Label1; // over 低速
    PictureButton* Label5; // over 中速
    PictureButton* Label6; // over 高速
    PictureButton* Label2; // quick pace of the bottom strip, slow
    PictureButton* Label3; // quick pace of the bottom strip, brisk

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrameAndLists();
    void buildButtons();
    void buildSpeeds();
    void load();

    void showComments(CommentList list);
    void showSentences(ListKind kind);
    void openCommentPanel();
    void openSentencePanel();
    void closeListPanel();
    void appendEntry(const QString& entry);
    void chooseSpeed(int interval, int markerX);
    void startScrolling();
    void stopScrolling();
    void widen();
    void narrow();
    void leave();
    void placeText();

    AppContext& m_ctx;
    int m_textLeft = 0;
    int m_textTop = 0;
    int m_textWidth = TextWidthTw;
    int m_textHeight = TextHeightTw;
    bool m_left = false; // the text went back already
};

} // namespace quillora
