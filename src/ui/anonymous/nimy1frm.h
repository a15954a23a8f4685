#pragma once
#include "ui/anonymous/AnonymousSideWindows.h"
#include "ui/window/SkinnedWindow.h"

#include <array>
#include <functional>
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
class PictureButton;
class RichTextBody;
class RichTextControl;

// nimy1frm: the anonymous diary editor in the antique style. One rich-text entry of a category's
// anonymous folder, saved under the moment's name or a typed one (no extension), listed, opened,
// deleted and searched; its features are reached through a list of 27 text commands on the right and a
// toolbar of 24 buttons that sits just below or just above the body.
class AntiqueStyleEditor : public SkinnedWindow, public AnonymousEditor
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "nimy1frm";
    static constexpr int CommandCount = 27;
    static constexpr int ToolCount = 24;
    static constexpr int ToolbarBelowTop = 8840; // twips: just below the body
    enum NameMode { DateTime = 1, Custom = 2 };

    explicit AntiqueStyleEditor(AppContext& ctx);
    ~AntiqueStyleEditor() override;

    // The chooser's call: the category's caption, the list pointed at its anonymous folder.
    void openCategory(const QString& caption, const QString& folder) override;

    // The captions of the command list, in list order.
    static const std::array<const char*, CommandCount>& commandCaptions();
    // Runs the command of that caption; false for a caption that is none of the 27.
    bool runCommand(const QString& caption);

    // --- the window's procedures ---
    // Cunpan saves: under the moment's name (then the custom naming) or the name box's name. False
    // when nothing was written; a refused name or a failed write is said in a message box.
    bool Cunpan();
    void Timer1Tick(); // the clock
    void setDateTimeMode();
    void setCustomMode();
    void search();
    void openSelected();
    void deleteSelected();
    void minimise();
    // "退出": asks first when the entry has unsaved changes, then back to the chooser.
    void exitEditor();
    void moveToolbarUp();
    void moveToolbarBack();

    // Ctrl+N: asks about unsaved changes, then an empty body under the date-time naming.
    void newEntry();
    CrashRecovery* recovery() const { return m_recovery; }

    QString selectedName() const;
    bool isChanged() const;
    int SaveNameMode = DateTime;

    // --- controls ---
    QLabel* Label1;         // category caption
    QLabel* Label2;         // title: the clock or the entry's name
    PictureButton* Label3;  // the exit link "退出"
    RichTextControl* Rich1; // the body
    QWidget* Picture1;      // the toolbar
    std::array<PictureButton*, ToolCount> toolbar{};
    QListWidget* List1;      // the command list
    QListWidget* File1;      // the diary list
    PictureButton* Picture2; // delete
    QLineEdit* Text1;        // search text
    QLabel* Label4;          // search status
    PictureButton* Picture3; // search
    PictureButton* Image1;   // date-time marker
    PictureButton* Label5;   // its label
    PictureButton* Image2;   // custom marker
    PictureButton* Label6;   // its label "自定义："
    QLineEdit* Text2;        // the name box
    PictureButton* Picture4; // save
    QLabel* Label7;          // status line under the body: where a deleted entry went
    GraphicsPanel* Picture5; // the graphics panel
    QTimer* Timer1;          // the clock
    EditCommandSet* editCommands;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader();
    void buildToolbar();
    void buildRightColumn();
    void buildNamingRow();
    void buildGraphicsPanel();
    void fillCommandList();
    void load();
    void buildEntries();
    void emptyBody();
    void caretTo(int position);
    void showGraphicsPanel();
    void refused(const QString& text);
    void status(const QString& text);
    // The body and the toolbar in their places for the toolbar's side and whether it is shown.
    void layOutToolbar();

    // What the search status says until a search has run in the entry shown.
    static inline const QString SearchPrompt = QStringLiteral("请在上方输入搜索内容");

    AppContext& m_ctx;
    std::unique_ptr<RichTextBody> m_body;
    std::unique_ptr<DiaryEntry> m_entry;
    std::unique_ptr<AnonymousEntries> m_entries;
    std::array<std::function<void()>, CommandCount> m_commands;
    bool m_toolbarUp = false; // 工具条上移: the toolbar goes above the body
    CrashRecovery* m_recovery = nullptr;
};

} // namespace quillora
