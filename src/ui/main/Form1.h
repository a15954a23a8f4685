#pragma once
#include "context/MainWindow.h"
#include "store/Categories.h"
#include "ui/main/EntryController.h"
#include "ui/window/ControlKit.h"
#include "ui/window/SkinnedWindow.h"

#include <QPointer>
#include <array>
#include <initializer_list>
#include <memory>

class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;

namespace quillora {

class AppContext;
class CategoryPanel;
class ColourPanel;
class CharacterChooser;
class CrashRecovery;
struct RecoveryPlace;
class DatePanel;
class EditCommandSet;
class Lamp;
class InterfacePanel;
class ListPanel;
class MusicPanel;
class PicturePanel;
class PictureButton;
class EntryController;
class HideModes;
class RichTextBody;
class RichTextControl;
class TransferPanel;
class VocabularyPanel;
class WeatherPanel;

// The main diary window: the body, the title area with the date and weekday, the status line, the
// column of eight buttons, the naming area, the four circular buttons, the toolbar of nine icons, the
// status area, the slot of the tool panels and the two panels laid over the body.
class Form1 : public SkinnedWindow, public MainWindow
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "Form1";

    explicit Form1(AppContext& ctx);
    ~Form1() override;

    // The eleven tool panels that share one slot, in the order YNch hides them.
    enum class ToolPanel {
        Colour,
        Password,
        Music,
        Category,
        Weather,
        Vocabulary,
        Interface,
        Date,
        Picture,
        WebSearch,
        Transfer // the last: a new panel goes before it
    };
    static constexpr int ToolPanelCount = int(ToolPanel::Transfer) + 1;
    // Hangs a tool panel of another part of the program into the slot (it becomes a child, hidden).
    void setToolPanel(ToolPanel which, QWidget* panel);
    QWidget* toolPanel(ToolPanel which) const;
    void setPasswordPanel(QWidget* panel) { setToolPanel(ToolPanel::Password, panel); }
    // The rule every opener follows: YNch, place the panel at 3860, 5640 and show it.
    void openToolPanel(ToolPanel which);

    // --- the window's procedures ---
    // Cunpan ("save to disk") saves the body into <program folder> + folder under the current naming
    // rule; false when nothing was written (the reason is in the status line).
    bool Cunpan(const QString& folder);
    // Duqu ("read") reads the selected entry of the list into the body; false when nothing was read.
    bool Duqu(const QString& folder);
    // Liebiao ("list") lists a category: the diary list reads the folder (relative to the program
    // folder), CategoryPath becomes it and the document count follows.
    void Liebiao(const QString& folder);
    // xslB shows the diary list in the body's place: at the body's left and top, the body hidden.
    void xslB();
    // YNch hides every tool panel of the slot.
    void YNch();
    // The one-second timer.
    void Timer1Tick();

    // The current document was changed since it was last saved or read: any edit that leaves other
    // content than the saved one counts.
    bool isChanged() const;
    // Changed, and holding something to keep: a new entry that is empty again holds nothing, so no
    // silent save writes it and no recovery copy keeps it.
    bool hasUnsavedText() const override;
    // A stand-alone editor gives the text back: the body becomes that plain text, with a fresh undo
    // history, and counts as changed, so the silent saves store it.
    void takeTextBack(const QString& plainText) override;
    // Opens an entry of any category of the diary as a double-click in the diary list does (the silent
    // save of the current entry first) and selects a stretch of it; false when it was not opened, with
    // the reason in the status line.
    bool openEntry(int category, const QString& name, int selStart = 0, int selLength = 0) override;

    // --- as the other windows see it (MainWindow) ---
    QWidget* widget() override { return this; }
    RichTextControl* body() const override { return Rich1; }
    QString statusText() const override;
    QString categoryPath() const override { return CategoryPath; }
    std::optional<QString> nameOfNextSave() const override;
    void updateRecoveryCopy() override;
    void discardRecoveryCopy() override;

    // --- the values of the window ---
    int categoryIndex() const { return CategoryIndex; }
    QString skinCode() const { return SkinCode; }
    int buttonScheme() const { return ButtonScheme; }
    // Characters of the body at the last save or read, as the one-second timer last took them.
    int SavedLength() const;
    QString CurrentFileName() const override;

    // Mode 1 has put the window below the task bar: its lower part is off the screen.
    bool isParked() const;

    // --- the usual keys, printing, crash recovery ---
    // The save button: true when the entry reached the disk (the status line says how it went).
    bool save() override;
    // Ctrl+N: the usual silent save, then a new entry.
    void startNewEntry() override;
    // Escape: hides the open tool panel; with none open, the diary list gives way to the body.
    void closeToolPanel();
    // Ctrl+P: the entry through the system's print dialog.
    void printEntry();
    // Ctrl+Shift+P: the entry as a PDF file the user chooses.
    void exportEntryPdf();
    // The category shown, or every category of the diary, into one document the user chooses (HTML,
    // ODT, PDF or text).
    enum class ExportScope { Category, WholeDiary };
    void exportDiary(ExportScope scope);
    // The windows whose unsaved text a crash leaves for this window to offer at the next sign-in.
    static QStringList recoveryWindows();
    CrashRecovery* recovery() const { return m_recovery; }

    // The floating panels a hide mode took away come back with the window.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // --- the values of the window ---
    QString CategoryPath;
    int CategoryIndex = 0;
    QString SkinCode = QStringLiteral("01");
    int ButtonScheme = 0;

    // --- controls ---
    RichTextControl* Rich1;
    PictureButton* Label7;                 // date and time
    QLabel* Label61;                       // weekday
    QLabel* Label2;                        // status line
    PictureButton* Picture2;               // 输入日记
    PictureButton* Picture10;              // 网上日记
    PictureButton* Picture3;               // 保存日记
    PictureButton* Picture4;               // 日记列表
    PictureButton* Picture5;               // 插入图形
    PictureButton* Picture6;               // 密码设置
    PictureButton* Picture7;               // 使用说明
    PictureButton* Picture8;               // 退出日记
    PictureButton* Picture75;              // to the font-bar editor
    PictureButton* Picture78;              // to the transparent editor
    QRadioButton* Option1;                 // StandardName
    QRadioButton* Option2;                 // CustomName
    QLineEdit* Text6;                      // NameBox
    PictureButton* Image28;                // interface
    PictureButton* Image26;                // scramble
    PictureButton* Image27;                // new document
    PictureButton* Image25;                // hide
    std::array<PictureButton*, 9> toolbar; // Image1 .. Image6, Image7, Image8, Image36
    PictureButton* Picture12;              // hide mode: below the task bar
    PictureButton* Picture9;               // hide mode: the character
    Lamp* Shape6;                          // lit while the hide mode is 1
    Lamp* Shape9;                          // lit while the hide mode is the character
    PictureButton* Label80;                // keep on top
    PictureButton* Label81;                // send to back
    Lamp* Shape8;                          // lit while the window is kept on top
    Lamp* Shape7;                          // lit while the window is at the back
    QLabel* Label31;                       // character count
    QLabel* Label32;                       // selection count
    QLabel* Label33;                       // CurrentFileName
    PictureButton* Label34;                // category name of the status area
    QLabel* Label35;                       // document count
    ListPanel* lbPIC;
    CategoryPanel* rjlbPIC;
    QTimer* Timer1;

    // --- writing tools ---
    EditCommandSet* editCommands; // the menu "编辑" over the body, with Rich2 and Picture81
    RichTextControl* Rich3;       // the weather icons' scratch control, never shown
    QLabel* Picture70;            // holds the picture of "添加图片文件", never shown
    PicturePanel* tuPM;
    WeatherPanel* qxpic;
    DatePanel* riqiPIC;
    VocabularyPanel* zychPIC;

    // --- appearance and music ---
    ColourPanel* zipic;
    InterfacePanel* hfPIC;
    MusicPanel* yyPIC;
    // --- hiding ---
    TransferPanel* CQpic;        // the transfer settings panel, in the slot
    CharacterChooser* Picture73; // the character chooser, over the body

    // A button of the window as a table row, and the member that holds it.
    struct ButtonMember
    {
        PictureButton** member;
        ButtonRow row;
    };
    void buildButtons(std::initializer_list<ButtonMember> buttons);
    void buildTitleAndStatus();
    void buildColumn();
    void buildNamingArea();
    void buildToolButtons();
    void buildStatusArea();
    void connectControls();
    void buildWritingTools();
    void connectWritingTools();
    void buildHideTools();
    void connectHideTools();
    // Ctrl+F and Ctrl+D: the search across the diary and its calendar.
    void buildDiaryKeys();
    void load();
    void installKeys();
    void setUpRecovery();
    void restoredTo(const RecoveryPlace& place);
    // The entry's name for a print job or a PDF: the file name without ".mmi", or the moment.
    QString entryTitle() const;
    // Hands the text to a stand-alone editor: this window hides, the editor takes the body's plain
    // text as it loads and shows.
    void openEditor(QWidget* editor);

    // Controls that open panels and other windows, and the stacking switches
    void showHelp();
    void showNormalView();
    void showFloatingWindow(QWidget* window);
    void openClock();
    void chooseHideBelowTaskBar();
    void keepInFront();
    void sendBack();

    // Writing tools
    void insertDateEntry(const QString& entry);
    void insertWeatherIcon(int index);
    void addPictureFile();
    void insertVocabularyEntry(const QString& text);

    // Appearance and music
    void buildAppearanceAndMusic();
    void fontButton();
    void chooseSkin(const QString& code);
    void chooseButtonScheme(int scheme);
    void saveInterface();
    // Hiding
    void chooseCharacter(int index);

    // Names file (categories)
    void readNames();
    void applyNames();
    void applySkin();
    void applyButtonScheme();
    QString categoryFolder(int index) const;
    void selectCategory(int index);
    // The category of an entry opened from the search, the calendar or a recovery copy: the list, the
    // folder of the next save and the status area's category name follow it.
    void switchToCategoryOfEntry(int index);
    void renameCategory();

    // Documents
    void showList();
    void openByDoubleClick();
    void openByButton();
    void deleteSelected();
    void closeList();
    void newDocument(bool keepCurrentFileName);
    void nameFromCurrentFile();
    void changeNotice();
    void exitDiary();
    void appendPlainToBody(const QString& text);
    void scramble();
    // After a save of scrambled text: the search index beside the diary takes the saved text in place
    // of the plain words it held.
    void updateSearchIndex();
    void status(const QString& text);
    // A status lamp green (lit) or red.
    static void setLampLit(Lamp* lamp, bool lit);

    // The entry behind the body (naming, current file, change state, save, open, delete), bound to the
    // controls of the naming area, the status line and the counts.
    class EntryControls;
    void bindEntry();
    // A category folder (relative to the program folder) as the entry's absolute folder.
    QString folderOf(const QString& folder) const;
    std::unique_ptr<RichTextBody> m_body;
    std::unique_ptr<EntryControls> m_entryControls;
    std::unique_ptr<EntryController> m_entry;
    CrashRecovery* m_recovery = nullptr; // made at the load, after the single-copy check

    AppContext& m_ctx;
    std::array<QPointer<QWidget>, ToolPanelCount> m_toolPanels;
    QString m_namesText;
    int m_namesLines = 0;
    bool m_namesRead = false;
    std::unique_ptr<HideModes> m_hideModes;
    bool m_closing = false;
};

} // namespace quillora
