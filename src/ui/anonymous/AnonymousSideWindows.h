#pragma once
#include <QString>
#include <QWidget>

#include <array>

namespace quillora {

class AppContext;
class AutoBrowseReader;
class PictureButton;
class PictureStore;
class RestoreToken;
class RichTextControl;
class SpareBoxWindow;
class WindowRegistry;

// The small windows that serve the two anonymous editors (and the transparent editor's restore token),
// and what an editor calls to use them. Every call loads the window it needs on first use.

// The designer names of the three restore tokens.
namespace token {
inline constexpr const char* DefaultEditor = "nimyHRYR";      // stands in for nimyFRM1
inline constexpr const char* AntiqueEditor = "nimyhryR1";     // stands in for nimy1frm
inline constexpr const char* TransparentEditor = "nimyhrYR2"; // stands in for FormNEW1; unloads itself
} // namespace token

// What the category chooser does to the editor of either style: the caption of the chosen category,
// and the editor's diary list pointed at the category's anonymous folder (CurrentDiaryFolder).
class AnonymousEditor
{
public:
    virtual ~AnonymousEditor() = default;
    virtual void openCategory(const QString& caption, const QString& folder) = 0;
};

// nimyPIC: the never-shown store window of the anonymous mode. Its pictures are the store "nimyPIC"
// of the art library (markers, the side windows' buttons); it also keeps the nine spare boxes, each a
// plain-text slot and a rich slot that carries only text. All slots start empty and live until an
// anonymous editor closes, which unloads the store; nothing of it is written to disk.
class AnonymousStore : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "nimyPIC";
    static constexpr int SlotCount = 9; // slots 0..8 hold spare boxes 1..9

    explicit AnonymousStore(AppContext& ctx);
    ~AnonymousStore() override;

    // Out-of-range slots read as empty and take nothing.
    QString plainText(int slot) const;
    void setPlainText(int slot, const QString& text);
    QString richText(int slot) const;
    void setRichText(int slot, const QString& text);
    bool isEmpty() const;

    // A picture of the store, "nimyPIC/<item>".
    QPixmap picture(const QString& item) const;
    // The store's small pictures, which it shows side by side, normal and pressed, when it is drawn
    // (only the window snapshots ever draw it).
    static QStringList sheetItems();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppContext& m_ctx;
    std::array<QString, SlotCount> m_plain;
    std::array<QString, SlotCount> m_rich;
};

// The body's text as plain text crosses between windows: CR LF line breaks, no pictures or objects.
QString bodyPlainText(const RichTextControl* body);

// Shows an on/off marker's "on" or "off" picture from the store (both editors' switches, the reader's
// size and speed markers).
void showMarker(PictureButton* marker, PictureStore& pictures, bool on);

namespace anonymous {

// The store window, loaded on first use.
AnonymousStore* store(AppContext& ctx);

// Minimise: the named restore token is placed at the screen's top right corner and shown, the editor
// hidden. A click on the token shows the editor again where it was, unchanged.
RestoreToken* minimiseToToken(AppContext& ctx, QWidget* editor, const char* tokenName);

// Spare box marker n (1..9): the spare box window shows box n (its number, its plain text, its rich
// slot's text) and exchanges text with the given body. Returns the window, or null for a bad number.
SpareBoxWindow* openSpareBox(AppContext& ctx, int number, RichTextControl* body);

// "打开自动浏览": the reader scrolls the body's plain text of this moment; its restart takes the body's
// text again. The reader's closed() signal tells the editor to turn its markers back to "off".
AutoBrowseReader* openAutoBrowse(AppContext& ctx, RichTextControl* body);
// "关闭自动浏览": closes a running reader; nothing when none runs.
void closeAutoBrowse(AppContext& ctx);

// "简要说明": the anonymous help window, on its first topic.
void openHelp(AppContext& ctx);

// The close of either anonymous editor: the spare box window, the store (emptying the spare boxes),
// the help window and the reader are unloaded.
void closeSideWindows(AppContext& ctx);

// Registers the side windows and the three restore tokens under their designer names.
void registerSideWindows(WindowRegistry& registry);

} // namespace anonymous

} // namespace quillora
