#pragma once
#include "platform/Dialogs.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QLabel;
class QMenu;

namespace quillora {

class RichTextControl;
class SkinnedWindow;

// The right-button menu "编辑" of every window with a rich-text body, and the commands behind it.
// A window makes one, hands it its body and chooses the layout of its menu; the set adds the hidden
// scratch control Rich2 and the hidden holding picture box to the window, and keeps the font-and-colour
// dialog's values (CommonDialog1) and the file dialog's folder (CommonDialog2) for the window's life.
class EditCommandSet : public QObject
{
    Q_OBJECT
public:
    enum class Layout {
        Flat,        // one list, no size steps (the anonymous editors)
        Main,        // "文字快捷设置" and "添加" submenus, with the size steps (the main window)
        FontBar,     // flat, then "添加" and "透明度" submenus (the font-bar editor)
        Transparent, // flat, then the "插入" submenu (the transparent editor)
    };

    struct Setup
    {
        Layout layout = Layout::Flat;
        QString holdingBoxName = QStringLiteral("Picture81");
        QString programFolder; // where the templates 1.bmp, Doc1.doc and 1.xls are
        // What the window does before the font dialog opens (the main window goes to the back).
        std::function<void()> beforeFontDialog = {};
    };

    EditCommandSet(SkinnedWindow* window, RichTextControl* body, Setup setup);

    QMenu* menu() const { return m_menu; }
    // The item with that caption (submenus searched too), or null.
    QAction* action(const QString& caption) const;
    // The item with that designer name ("mnuBold"; submenus searched too), or null.
    QAction* command(const QString& designerName) const;
    // Pops the menu up with its top-left corner at the pointer (screen pixels).
    void popup(const QPoint& globalPos);

    // A command of the window offered in the menu too, after the editing commands, with the keys that
    // run it anywhere in the window shown beside it (the window's own shortcut runs it).
    struct WindowCommand
    {
        const char* name; // the designer name of the item
        QString caption;
        QKeySequence keys = {};
        std::function<void()> run = {};
    };
    void addWindowCommands(const QList<WindowCommand>& commands);

    RichTextControl* body() const { return m_body; }
    RichTextControl* scratch() const { return Rich2; }
    QLabel* holdingBox() const { return m_holdingBox; }
    // The font-and-colour dialog's values (name, size, styles, colour, flags), kept between uses.

    // --- the commands, also for the windows' own command lists ---
    // The font dialog; the colour and font panel's font button runs it without copying the size back.
    enum class FontSize { CopiedBack, LeftAlone };
    void fontDialog(FontSize size = FontSize::CopiedBack);
    void colourDialog();
    void toggleBold();
    void toggleItalic();
    void toggleUnderline();
    void align(int alignment); // 0 left, 1 right, 2 centre
    void stepFontSize(int points);
    void selectAll();
    void copy();
    void cut();
    void paste();
    void pastePicture();
    // "添加图片": the chosen picture file, through the holding box, as a static picture.
    void insertPictureFile(QLabel* holdingBox, bool emptyClipboardFirst = true);
    void insertAttachment();
    // "添加画笔", "添加Word", "添加Excel": a copy of the template in the program folder.
    void insertTemplate(const QString& fileName);
    void moreTransparent();
    void lessTransparent();

    static constexpr int FontDialogFlags = 0x40103;

private:
    void buildMenu();
    // One item: its designer name, its caption and its command, in one statement.
    QAction* add(QMenu* menu, const char* name, const QString& caption, void (EditCommandSet::*command)());
    template <typename F> QAction* add(QMenu* menu, const char* name, const QString& caption, F command);
    QMenu* addSubmenu(const char* name, const QString& caption);
    void addStyleEntries(QMenu* menu, bool withSizeSteps);
    void addInsertEntries(QMenu* menu);
    QString chooseFile(const QString& filter, int filterIndex);

    SkinnedWindow* m_window;
    RichTextControl* m_body;
    Setup m_setup;
    QMenu* m_menu;
    RichTextControl* Rich2; // the scratch control, empty between commands
    QLabel* m_holdingBox;   // Picture81 or Picture38, never shown
    FontChoice CommonDialog1;
    QString m_lastFileFolder; // CommonDialog2 opens where the last file was chosen
};

} // namespace quillora
