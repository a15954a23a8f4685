#include "ui/window/EditCommandSet.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/window/ClipboardPicture.h"
#include "ui/window/SkinnedWindow.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMimeData>

namespace quillora {

namespace {

// The leading number of a text, read leniently: "10.5" gives 10.5, "abc" gives 0.
double leadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    int end = 0;
    bool point = false;
    while (end < t.size() && (t[end].isDigit() || (t[end] == QLatin1Char('.') && !point))) {
        point = point || t[end] == QLatin1Char('.');
        ++end;
    }
    return t.left(end).toDouble();
}

} // namespace

EditCommandSet::EditCommandSet(SkinnedWindow* window, RichTextControl* body, Setup setup)
    : QObject(window), m_window(window), m_body(body), m_setup(std::move(setup))
{
    Rich2 = new RichTextControl(window);
    Rich2->setObjectName(QStringLiteral("Rich2"));
    Rich2->hide();
    m_holdingBox = new QLabel(window);
    m_holdingBox->setObjectName(m_setup.holdingBoxName);
    m_holdingBox->hide();

    m_menu = new QMenu(QStringLiteral("编辑"), window);
    m_menu->setObjectName(QStringLiteral("mnuEdit"));
    m_menu->menuAction()->setObjectName(QStringLiteral("mnuEdit"));
    buildMenu();

    // The right button over the body opens the menu at the pointer; the other buttons do nothing here.
    connect(body, &RichTextControl::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint& pos) {
                if (button == Qt::RightButton)
                    popup(m_body->mapToGlobal(pos));
            });
}

QAction* EditCommandSet::add(QMenu* menu, const char* name, const QString& caption,
                             void (EditCommandSet::*command)())
{
    return add(menu, name, caption, [this, command] { (this->*command)(); });
}

template <typename F>
QAction* EditCommandSet::add(QMenu* menu, const char* name, const QString& caption, F command)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, command);
    return a;
}

QMenu* EditCommandSet::addSubmenu(const char* name, const QString& caption)
{
    QMenu* submenu = m_menu->addMenu(caption);
    submenu->setObjectName(QString::fromLatin1(name));
    submenu->menuAction()->setObjectName(QString::fromLatin1(name));
    return submenu;
}

void EditCommandSet::addStyleEntries(QMenu* menu, bool withSizeSteps)
{
    add(menu, "mnuBold", QStringLiteral("文字加粗"), &EditCommandSet::toggleBold);
    add(menu, "mnuItalic", QStringLiteral("文字斜体"), &EditCommandSet::toggleItalic);
    add(menu, "mnuUnderline", QStringLiteral("文字下划线"), &EditCommandSet::toggleUnderline);
    add(menu, "mnuAlignLeft", QStringLiteral("文字左对齐"), [this] { align(0); });
    add(menu, "mnuAlignRight", QStringLiteral("文字右对齐"), [this] { align(1); });
    add(menu, "mnuCentre", QStringLiteral("文字居中"), [this] { align(2); });
    if (withSizeSteps) {
        add(menu, "mnuLarger", QStringLiteral("文字放大"), [this] { stepFontSize(1); });
        add(menu, "mnuSmaller", QStringLiteral("文字缩小"), [this] { stepFontSize(-1); });
    }
}

void EditCommandSet::addInsertEntries(QMenu* menu)
{
    add(menu, "mnuPicture", QStringLiteral("添加图片"), [this] { insertPictureFile(m_holdingBox); });
    add(menu, "mnuAttachment", QStringLiteral("添加附件"), &EditCommandSet::insertAttachment);
    add(menu, "mnuPaint", QStringLiteral("添加画笔"), [this] { insertTemplate(QStringLiteral("1.bmp")); });
    add(menu, "mnuWord", QStringLiteral("添加Word"), [this] { insertTemplate(QStringLiteral("Doc1.doc")); });
    add(menu, "mnuExcel", QStringLiteral("添加Excel"), [this] { insertTemplate(QStringLiteral("1.xls")); });
}

void EditCommandSet::buildMenu()
{
    const Layout layout = m_setup.layout;
    add(m_menu, "mnuFont", QStringLiteral("字体综合设置"), [this] { fontDialog(); });
    add(m_menu, "mnuColour", QStringLiteral("文字颜色设置"), &EditCommandSet::colourDialog);
    if (layout == Layout::Main)
        addStyleEntries(addSubmenu("mnuQuick", QStringLiteral("文字快捷设置")), true);
    else
        addStyleEntries(m_menu, false);
    add(m_menu, "mnuSelectAll", QStringLiteral("全部选择"), &EditCommandSet::selectAll);
    add(m_menu, "mnuCopy", QStringLiteral("复制"), &EditCommandSet::copy);
    add(m_menu, "mnuCut", QStringLiteral("剪切"), &EditCommandSet::cut);
    add(m_menu, "mnuPaste", QStringLiteral("粘贴"), &EditCommandSet::paste);
    add(m_menu, "mnuPastePicture", QStringLiteral("粘贴图片"), &EditCommandSet::pastePicture);
    if (layout == Layout::Flat)
        addInsertEntries(m_menu);
    else
        addInsertEntries(addSubmenu("mnuInsert", layout == Layout::Transparent ? QStringLiteral("插入")
                                                                               : QStringLiteral("添加")));
    if (layout == Layout::FontBar) {
        QMenu* see = addSubmenu("mnuTransparency", QStringLiteral("透明度"));
        add(see, "mnuMoreTransparent", QStringLiteral("增加透明度"), &EditCommandSet::moreTransparent);
        add(see, "mnuLessTransparent", QStringLiteral("减小透明度"), &EditCommandSet::lessTransparent);
    }
    // "退出" only closes the menu.
    m_menu->addAction(QStringLiteral("退出"))->setObjectName(QStringLiteral("mnuExit"));
}

QAction* EditCommandSet::action(const QString& caption) const
{
    for (QAction* a : m_menu->findChildren<QAction*>()) {
        if (a->text() == caption)
            return a;
    }
    return nullptr;
}

QAction* EditCommandSet::command(const QString& designerName) const
{
    return m_menu->findChild<QAction*>(designerName);
}

void EditCommandSet::addWindowCommands(const QList<WindowCommand>& commands)
{
    // Before "退出", the menu's last item, after a line.
    QAction* exit = command(QStringLiteral("mnuExit"));
    m_menu->insertSeparator(exit);
    for (const WindowCommand& c : commands) {
        auto* a = new QAction(c.caption, m_menu);
        a->setObjectName(QString::fromLatin1(c.name));
        // Shown in the menu; the window's own shortcut is what runs it.
        a->setShortcut(c.keys);
        a->setShortcutContext(Qt::WidgetShortcut);
        connect(a, &QAction::triggered, this, c.run);
        m_menu->insertAction(exit, a);
    }
}

void EditCommandSet::popup(const QPoint& globalPos)
{
    m_menu->popup(globalPos);
}

// ---- character and paragraph attributes ----

void EditCommandSet::toggleBold()
{
    // A selection that mixes the attribute has none to negate: it is switched on for all of it.
    m_body->setSelBold(!m_body->SelBold().value_or(false));
    m_body->setFocus();
}

void EditCommandSet::toggleItalic()
{
    m_body->setSelItalic(!m_body->SelItalic().value_or(false));
    m_body->setFocus();
}

void EditCommandSet::toggleUnderline()
{
    m_body->setSelUnderline(!m_body->SelUnderline().value_or(false));
    m_body->setFocus();
}

void EditCommandSet::align(int alignment)
{
    // Written only when it differs; mixed paragraphs differ.
    if (m_body->SelAlignment() != alignment)
        m_body->setSelAlignment(alignment);
}

void EditCommandSet::stepFontSize(int points)
{
    // The size goes through its text and back, as it always has: 10.5 stays 10.5. A mixed selection
    // has no size to step from and is left alone, as is a size the control refuses.
    const std::optional<double> size = m_body->SelFontSize();
    if (!size)
        return;
    m_body->setSelFontSize(leadingNumber(QString::number(*size)) + points);
}

void EditCommandSet::fontDialog(FontSize sizeBack)
{
    if (m_setup.beforeFontDialog)
        m_setup.beforeFontDialog();
    // The dialog starts from what the selection holds; a mixed attribute keeps the dialog's previous
    // value.
    FontChoice& d = CommonDialog1;
    const std::optional<bool> italic = m_body->SelItalic();
    const std::optional<bool> bold = m_body->SelBold();
    const std::optional<QString> name = m_body->SelFontName();
    const std::optional<double> size = m_body->SelFontSize();
    const std::optional<bool> strike = m_body->SelStrikeThru();
    const std::optional<bool> underline = m_body->SelUnderline();
    const std::optional<QColor> colour = m_body->SelColor();
    if (italic)
        d.italic = *italic;
    if (bold)
        d.bold = *bold;
    if (name)
        d.name = *name;
    if (size)
        d.pointSize = *size;
    if (strike)
        d.strikeOut = *strike;
    if (underline)
        d.underline = *underline;
    if (colour)
        d.color = *colour;
    // Screen and printer fonts, effects, TrueType only.
    d.flags = FontDialogFlags;
    const std::optional<FontChoice> chosen = m_window->dialogs().chooseFont(d);
    if (chosen)
        d = *chosen;
    // The values go back to the selection in a fixed order, also after a cancel, which so writes back
    // what was read before the dialog; an attribute that was mixed was not read, and a cancel leaves it
    // mixed rather than flattening it to whatever the dialog held from its last use.
    if (chosen || name)
        m_body->setSelFontName(d.name);
    if (chosen || colour)
        m_body->setSelColor(d.color);
    if (chosen || bold)
        m_body->setSelBold(d.bold);
    if (chosen || italic)
        m_body->setSelItalic(d.italic);
    if (chosen || underline)
        m_body->setSelUnderline(d.underline);
    if (chosen || strike)
        m_body->setSelStrikeThru(d.strikeOut);
    if ((chosen || size) && sizeBack == FontSize::CopiedBack)
        m_body->setSelFontSize(d.pointSize);
    m_body->setFocus();
}

void EditCommandSet::colourDialog()
{
    // A cancelled colour dialog changes nothing.
    if (const std::optional<QColor> chosen = m_window->dialogs().chooseColor(CommonDialog1.color)) {
        CommonDialog1.color = *chosen;
        m_body->setSelColor(*chosen);
    }
    m_body->setFocus();
}

// ---- selection and clipboard ----

void EditCommandSet::selectAll()
{
    m_body->setSelStart(0);
    m_body->setSelLength(int(m_body->Text().size()));
    m_body->setFocus();
}

void EditCommandSet::copy()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // Only the plain characters: pictures and files have none.
    QString text = m_body->SelText();
    text.remove(QChar::ObjectReplacementCharacter);
    if (!text.isEmpty())
        clipboard->setText(text);
}

void EditCommandSet::cut()
{
    copy();
    m_body->setSelText(QString());
}

void EditCommandSet::paste()
{
    // Text first, as plain text; then a bitmap through the body's own paste, at the new caret.
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    if (!offered)
        return;
    const bool hasBitmap = offered->hasImage();
    if (offered->hasText())
        m_body->setSelText(QGuiApplication::clipboard()->text());
    if (hasBitmap) {
        m_body->setFocus();
        m_body->paste();
    }
}

void EditCommandSet::pastePicture()
{
    InsertClipboardPicture(m_body, Rich2);
}

// ---- pictures and objects ----

QString EditCommandSet::chooseFile(const QString& filter, int filterIndex)
{
    const std::optional<FileChoice> chosen =
        m_window->dialogs().openFile(QStringLiteral("打开"), filter, filterIndex, m_lastFileFolder);
    if (!chosen || chosen->path.isEmpty())
        return {};
    m_lastFileFolder = QFileInfo(chosen->path).absolutePath();
    return chosen->path;
}

void EditCommandSet::insertPictureFile(QLabel* box, bool emptyClipboardFirst)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (emptyClipboardFirst)
        clipboard->clear();
    // JPEG, Windows bitmap, Compuserve GIF, all files; JPEG first.
    const QString path = chooseFile(QStringLiteral("JPEG Filter (*.JPG)|*.jpg|Windows bitmap (*.BMP)|*.bmp|"
                                                   "Compuserve GIF(*.gif)|*.gif|All files|*.*"),
                                    1);
    // The holding box takes the picture; after a cancel or a file that is no picture it is empty.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = path.isEmpty() ? QImage() : reader.read();
    box->setPixmap(QPixmap::fromImage(image));
    box->adjustSize();
    // The picture goes onto an empty clipboard and from there into the body, as a static picture; with
    // no picture there is nothing to paste.
    clipboard->clear();
    if (!image.isNull())
        clipboard->setImage(image);
    m_body->setFocus();
    InsertClipboardPicture(m_body, Rich2,
                           {.textAsRtf = false, .ordinaryPaste = false, .emptyClipboard = true});
    m_body->setFocus();
}

void EditCommandSet::insertAttachment()
{
    const QString path =
        chooseFile(QStringLiteral("Microsoft Word (*.DOC)|*.doc|Microsoft Excel (*.xls)|*.xls|"
                                  "Windows 3.1 Write|*.wri|BMP image|*.bmp|GIF image|*.gif|"
                                  "JPG image|*.jpg|All files|*.*"),
                   7);
    if (!path.isEmpty())
        m_body->addObject(path);
}

void EditCommandSet::insertTemplate(const QString& fileName)
{
    // The template is only read: the object is a copy of it.
    m_body->addObject(m_setup.programFolder + QLatin1Char('/') + fileName);
}

void EditCommandSet::moreTransparent()
{
    m_window->transparency().more();
}

void EditCommandSet::lessTransparent()
{
    m_window->transparency().less();
}

} // namespace quillora
