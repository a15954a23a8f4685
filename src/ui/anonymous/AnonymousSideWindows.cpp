/*
 * Implements the anonymous mode's store window and the calls the editors use to bring up their
 * side windows. The store keeps nine pairs of spare-box strings behind bounds-checked accessors
 * and fetches its pictures from the shared picture store under its own designer name; destroying
 * it unloads those pictures. The free functions get each side window from the context's window
 * registry by type, place a newly shown one clear of the editor's visible controls, and unload all
 * of them together when an editor closes. registerSideWindows ties each designer name, including
 * the three restore tokens, to the factory the registry calls when that window is loaded.
 */
#include "ui/anonymous/AnonymousSideWindows.h"
#include "context/AppContext.h"
#include "library/PictureStore.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/anonymous/nimyBKfrm.h"
#include "ui/anonymous/nimyVIWEfrm.h"
#include "ui/anonymous/nimyfrmHElP.h"
#include "ui/window/OnScreen.h"
#include "ui/window/PictureButton.h"
#include "ui/window/RestoreToken.h"

#include <QPainter>

namespace quillora {

namespace {
// The store's drawn sheet is a grid six cells wide, each cell 64 pixels square.
constexpr int SheetColumns = 6;
constexpr int SheetCell = 64;
} // namespace

AnonymousStore::AnonymousStore(AppContext& ctx) : QWidget(nullptr), m_ctx(ctx)
{
    setObjectName(QString::fromLatin1(DesignerName));
    // A store is never shown; it only holds pictures and the spare boxes.
    setAttribute(Qt::WA_DontShowOnScreen);
    // The row count rounds up: twelve sheet items give (12 + 5) / 6 = 2 rows, so the store is 384
    // by 128 pixels.
    resize(SheetColumns * SheetCell,
           int((sheetItems().size() + SheetColumns - 1) / SheetColumns) * SheetCell);
}

AnonymousStore::~AnonymousStore()
{
    // Destroying the store also unloads every picture loaded under the "nimyPIC" prefix.
    m_ctx.pictures().unload(QString::fromLatin1(DesignerName));
}

QString AnonymousStore::plainText(int slot) const
{
    // A slot outside 0..8, such as -1 or 9, reads as an empty string, and the setters ignore it.
    return slot >= 0 && slot < SlotCount ? m_plain[size_t(slot)] : QString();
}

void AnonymousStore::setPlainText(int slot, const QString& text)
{
    if (slot >= 0 && slot < SlotCount)
        m_plain[size_t(slot)] = text;
}

QString AnonymousStore::richText(int slot) const
{
    return slot >= 0 && slot < SlotCount ? m_rich[size_t(slot)] : QString();
}

void AnonymousStore::setRichText(int slot, const QString& text)
{
    if (slot >= 0 && slot < SlotCount)
        m_rich[size_t(slot)] = text;
}

bool AnonymousStore::isEmpty() const
{
    // True only when all eighteen strings, plain and rich, are empty.
    for (int i = 0; i < SlotCount; ++i) {
        if (!m_plain[size_t(i)].isEmpty() || !m_rich[size_t(i)].isEmpty())
            return false;
    }
    return true;
}

QPixmap AnonymousStore::picture(const QString& item) const
{
    return m_ctx.pictures().picture(QString::fromLatin1(DesignerName) + QLatin1Char('/') + item);
}

QStringList AnonymousStore::sheetItems()
{
    return {QStringLiteral("MarkerOn"),    QStringLiteral("MarkerOff"),     QStringLiteral("TokenButton"),
            QStringLiteral("SpareTake"),   QStringLiteral("SparePut"),      QStringLiteral("SpareStore"),
            QStringLiteral("HelpTopic1"),  QStringLiteral("HelpTopic2"),    QStringLiteral("HelpClose"),
            QStringLiteral("ReaderClose"), QStringLiteral("ReaderRestart"), QStringLiteral("AntiqueSave")};
}

void AnonymousStore::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(236, 236, 232));
    const QStringList items = sheetItems();
    // Item i goes to column i % 6 and row i / 6, so item 7 is drawn in the cell whose top left is
    // (64, 64).
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QRect cell(int(i % SheetColumns) * SheetCell, int(i / SheetColumns) * SheetCell, SheetCell,
                         SheetCell);
        const QPixmap normal = picture(items[i]);
        const QPixmap pressed =
            m_ctx.pictures().pressed(QString::fromLatin1(DesignerName) + QLatin1Char('/') + items[i]);
        // The normal picture sits centred 4 pixels below the cell's top, and the pressed one 4
        // pixels below the normal one.
        p.drawPixmap(cell.center().x() - normal.width() / 2, cell.top() + 4, normal);
        p.drawPixmap(cell.center().x() - pressed.width() / 2, cell.top() + 8 + normal.height(), pressed);
    }
}

QString bodyPlainText(const RichTextControl* body)
{
    if (!body)
        return {};
    QString text = body->Text();
    // U+FFFC characters stand for embedded objects in the body, so removing them leaves only the
    // text.
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

void showMarker(PictureButton* marker, PictureStore& pictures, bool on)
{
    const QPixmap picture =
        pictures.picture(on ? QStringLiteral("nimyPIC/MarkerOn") : QStringLiteral("nimyPIC/MarkerOff"));
    // The same picture is passed for both of the button's pictures, so pressing the marker does
    // not change its look; the "on" property records which state it shows.
    marker->setPictures(picture, picture);
    marker->setProperty("on", on);
}

namespace anonymous {

namespace {

// A side window that comes up stands beside the editor whose body it serves, where it leaves the editor's
// controls within reach as far as the screen allows (it may lie over the body it reads). One that is
// already up stays where the user has it.
void placeBesideEditor(AppContext& ctx, QWidget* side, const RichTextControl* body)
{
    QWidget* editor = body ? body->window() : nullptr;
    // Leaves the side window alone when it is already visible, so the user's placement stays, and
    // also when there is no visible editor or the side window is that editor.
    if (side->isVisible() || !editor || editor == side || !editor->isVisible())
        return;
    std::vector<QRect> controls;
    // Only visible direct children other than the body and separate windows count as controls to
    // avoid, so the side window may cover the body but not the buttons.
    for (QWidget* child : editor->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child != body && !child->isWindow())
            controls.emplace_back(child->mapToGlobal(QPoint(0, 0)), child->size());
    }
    placeClearOf(side, QRect(editor->pos(), editor->size()), controls, ctx.screen());
}

} // namespace

AnonymousStore* store(AppContext& ctx)
{
    return ctx.windows().get<AnonymousStore>();
}

RestoreToken* minimiseToToken(AppContext& ctx, QWidget* editor, const char* tokenName)
{
    // When the named window is not a RestoreToken, the cast gives null, nothing stands in for the
    // editor, and null is returned.
    auto* token = qobject_cast<RestoreToken*>(ctx.windows().window(QString::fromLatin1(tokenName)));
    if (token)
        token->standInFor(editor);
    return token;
}

SpareBoxWindow* openSpareBox(AppContext& ctx, int number, RichTextControl* body)
{
    // A number outside 1..9 returns null before any window is loaded.
    if (number < 1 || number > AnonymousStore::SlotCount)
        return nullptr;
    SpareBoxWindow* box = ctx.windows().get<SpareBoxWindow>();
    if (box) {
        // Placement comes before showBox because placeBesideEditor does nothing to a window that
        // is already visible.
        placeBesideEditor(ctx, box, body);
        box->showBox(number, body);
    }
    return box;
}

AutoBrowseReader* openAutoBrowse(AppContext& ctx, RichTextControl* body)
{
    AutoBrowseReader* reader = ctx.windows().get<AutoBrowseReader>();
    if (reader) {
        // As with the spare box, the reader is placed while it is still hidden, then filled from
        // the body and shown.
        placeBesideEditor(ctx, reader, body);
        reader->readFrom(body);
        reader->show();
        reader->raise();
    }
    return reader;
}

void closeAutoBrowse(AppContext& ctx)
{
    ctx.windows().unload<AutoBrowseReader>();
}

void openHelp(AppContext& ctx)
{
    if (auto* help = ctx.windows().get<AnonymousHelpWindow>()) {
        help->show();
        help->raise();
    }
}

void closeSideWindows(AppContext& ctx)
{
    ctx.windows().unload<SpareBoxWindow>();
    // Unloading the store discards every spare box's text, since the slots exist only in memory.
    ctx.windows().unload<AnonymousStore>();
    ctx.windows().unload<AnonymousHelpWindow>();
    ctx.windows().unload<AutoBrowseReader>();
}

void registerSideWindows(WindowRegistry& registry)
{
    registry.registerWindow(QString::fromLatin1(AnonymousStore::DesignerName),
                            [](AppContext& ctx) -> QWidget* { return new AnonymousStore(ctx); });
    registry.registerWindow(QString::fromLatin1(SpareBoxWindow::DesignerName),
                            [](AppContext& ctx) -> QWidget* { return new SpareBoxWindow(ctx); });
    registry.registerWindow(QString::fromLatin1(AutoBrowseReader::DesignerName),
                            [](AppContext& ctx) -> QWidget* { return new AutoBrowseReader(ctx); });
    registry.registerWindow(QString::fromLatin1(AnonymousHelpWindow::DesignerName),
                            [](AppContext& ctx) -> QWidget* { return new AnonymousHelpWindow(ctx); });

    // Each token pairs a designer name and a spoken name with its look; the default and antique
    // editors' tokens hide after a restore, and the transparent editor's token unloads.
    struct Token
    {
        const char* name;
        const char16_t* spokenName;
        RestoreToken::Look look;
    };
    const Token tokens[] = {
        {token::DefaultEditor,
         u"还原匿名日记编辑器",
         {360, 570, 210, QStringLiteral("nimyPIC/TokenFace1"), QStringLiteral("nimyPIC/TokenButton"),
          QStringLiteral("还原日记窗口"), RestoreToken::AfterRestore::Hide}},
        {token::AntiqueEditor,
         u"还原仿古匿名日记编辑器",
         {345, 570, 210, QStringLiteral("nimyPIC/TokenFace2"), QStringLiteral("nimyPIC/TokenButton"),
          QStringLiteral("还原日记窗口"), RestoreToken::AfterRestore::Hide}},
        {token::TransparentEditor,
         u"还原透明编辑器",
         {345, 600, 240, QStringLiteral("nimyPIC/TokenFace3"), QStringLiteral("nimyPIC/TokenButton"),
          QStringLiteral("还原透明界面"), RestoreToken::AfterRestore::Unload}},
    };
    for (const Token& t : tokens) {
        const QString name = QString::fromLatin1(t.name);
        const QString spoken = QString::fromUtf16(t.spokenName);
        // The factory captures the name, the spoken name and the look by value, because the loop's
        // locals are gone by the time the registry calls it.
        registry.registerWindow(name, [name, spoken, look = t.look](AppContext& ctx) -> QWidget* {
            return new RestoreToken(name, spoken, ctx.pictures(), ctx.dialogs(), ctx.screen(), look);
        });
    }
}

} // namespace anonymous

} // namespace quillora
