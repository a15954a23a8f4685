#pragma once
#include "ui/anonymous/AnonymousWindows.h"
#include "ui/window/SkinnedWindow.h"

#include <QPointer>
#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;

namespace quillora {

class AnonymousEntries;
class AppContext;
class CrashRecovery;
class DiaryEntry;
class EditCommandSet;
class GraphicsPanel;
class NumberedLinesPanel;
class PictureButton;
class RichTextBody;
class RichTextControl;

// nimyFRM1, the anonymous diary editor in the default style. It edits one rich-text entry at a time in
// a category's folder below /user/usera/, named by the moment of the save or by a typed name, without
// an extension; lists, opens and deletes the folder's entries; saves on a timer; searches the entry;
// and offers nine spare boxes, ten background colours, a picture gallery, a numbered-lines tool, a
// topmost switch, transparency, a restore token and an auto-scrolling reader.
class DefaultStyleEditor : public SkinnedWindow, public AnonymousEditor
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "nimyFRM1";

    enum SaveName { DateTime = 1, Custom = 2 };
    static constexpr int ColourSchemeCount = 10;
    static constexpr int SpareBoxCount = 9;
    // Seconds the name box rests after a keystroke before the timed save takes its name.
    static constexpr int NameSettleSeconds = 3;

    explicit DefaultStyleEditor(AppContext& ctx);
    ~DefaultStyleEditor() override;

    void openCategory(const QString& caption, const QString& folder) override;

    // The colour a scheme (1..10) gives the body's background.
    static QColor schemeColour(int scheme);

    // --- the window's state ---
    int SaveNameMode = DateTime;
    bool isChanged() const; // the body was edited since it was last saved or read

    // --- controls (designer names) ---
    RichTextControl* Rich1;   // the body
    QLabel* Label1;           // title: the clock, or the current entry's name
    PictureButton* Label2;    // category caption; opens the numbered-lines tool
    QLabel* Label3;           // search status
    PictureButton* Label4;    // click area of the date-time naming
    PictureButton* Label5;    // click area of the custom naming
    QLabel* Label6;           // status line under the body
    QLineEdit* Text1;         // name box
    QLineEdit* Text2;         // search box
    QListWidget* File1;       // the category's entries
    PictureButton* Picture1;  // 关闭
    PictureButton* Picture2;  // 简要说明
    PictureButton* Picture3;  // 最小化
    PictureButton* Picture4;  // 清除日记内容
    PictureButton* Picture5;  // 搜索日记内容 (focus to the search box)
    PictureButton* Picture6;  // 字体编辑
    PictureButton* Picture7;  // 加入对象包
    PictureButton* Picture8;  // 插入其他图形、图片
    PictureButton* Picture9;  // save
    PictureButton* Picture10; // 删除当前选中的文件 (shown while an entry is selected)
    PictureButton* Picture12; // 搜索当前文档中的内容
    PictureButton* Picture13; // 增加透明度
    PictureButton* Picture14; // 减小透明度
    PictureButton* Picture15; // 增大字号
    PictureButton* Picture16; // 缩小字号
    std::array<PictureButton*, SpareBoxCount> Image1{};      // spare box markers 1..9
    PictureButton* Image6;                                   // topmost off
    PictureButton* Image7;                                   // topmost on
    PictureButton* Image8;                                   // auto-save off
    PictureButton* Image9;                                   // auto-save on
    PictureButton* Image10;                                  // auto-browse off
    PictureButton* Image11;                                  // auto-browse on
    PictureButton* Image12;                                  // date-time naming marker
    PictureButton* Image13;                                  // custom naming marker
    std::array<PictureButton*, ColourSchemeCount> Image14{}; // colour schemes 1..10
    GraphicsPanel* Picture21;                                // the graphics panel
    NumberedLinesPanel* Picture24;                           // the numbered-lines tool
    EditCommandSet* editCommands;                            // the menu "编辑", with Rich2 and Picture38
    QTimer* Timer1;                                          // the clock, 1000 ms
    QTimer* Timer2;                                          // the timed save, 6000 ms

    // Ctrl+N: asks about unsaved changes, then an empty body under the date-time naming.
    void newEntry();
    // Escape: hides the graphics panel and the numbered-lines tool.
    void closePanels();
    CrashRecovery* recovery() const { return m_recovery; }

    // Whether a marker shows its "on" picture.
    bool isOn(const PictureButton* marker) const;

public slots:
    void Timer1Tick(); // the clock: the title shows the moment
    void Timer2Tick(); // the timed save

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolPane();
    void buildSavePane();
    void buildRightSide();
    void load();

    // Markers: a click on one side shows "on" there and "off" on its partner.
    void setMarker(PictureButton* marker, bool on);
    void switchPair(PictureButton* off, PictureButton* on, bool switchOn);

    // Entries: the shared logic, with this window's timed save and its delete button
    void buildEntries();
    void setDateTimeMode();
    void setCustomMode();
    void saveCommand();
    // Saves under the naming of the moment; true when the entry reached the disk (the status line
    // says how it went either way). timed: the timed save's own write.
    bool Cunpan(bool timed = false);
    bool autoSaveDue() const;
    void deleteSelected();
    void closeCommand();
    void status(const QString& text);

    // Tools
    void clearBody();
    void chooseSpareBox(int number);
    void chooseColourScheme(int scheme);
    void fitTextToGround();
    void setTopmost(bool on);
    void setAutoSave(bool on);
    void setAutoBrowse(bool on);
    void minimise();
    void showHelp();
    void showGraphicsPanel();
    void showNumberedLines();

    AppContext& m_ctx;
    std::unique_ptr<RichTextBody> m_body;
    std::unique_ptr<DiaryEntry> m_entry;
    std::unique_ptr<AnonymousEntries> m_entries;
    QPointer<QWidget> m_reader;
    CrashRecovery* m_recovery = nullptr;
};

} // namespace quillora
