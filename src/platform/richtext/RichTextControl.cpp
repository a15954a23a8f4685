/*
 * A QTextEdit that reads and writes RTF and offers a selection and formatting interface measured
 * in plain-text positions. Positions go through a TextPositionMap that is built lazily from the
 * document's raw text and dropped on every content change, so SelStart, SelLength and SelText
 * agree with Text. Pictures and embedded files are single object-replacement characters whose
 * character format carries the object. Clicks select or open them, and opening writes a private
 * temporary copy whose folder is removed at exit, while removeStaleObjectCopies clears folders
 * left by runs that have ended. Paste prefers RTF, then images, HTML and plain text; copy writes
 * RTF and plain text.
 */
#include "platform/richtext/RichTextControl.h"
#include "platform/AtomicFile.h"
#include "platform/NativeFiles.h"

#include "platform/richtext/DocumentHtml.h"
#include "platform/richtext/ObjectRenderer.h"
#include "platform/richtext/PictureData.h"
#include "platform/richtext/RichTextFormats.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/richtext/TextPositionMap.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace quillora {

namespace {

// Larger files are refused rather than read whole into memory.
constexpr qint64 MaxEmbeddedFileSize = 256LL * 1024 * 1024;
// setSelFontSize accepts sizes only within this range.
constexpr double MinFontSize = 1;
constexpr double MaxFontSize = 1638;

// Tried in this order, both when deciding whether a paste is possible and when pasting.
const char* const RtfMimeTypes[] = {"text/rtf", "application/rtf", "text/richtext"};

QString normalizedLineBreaks(QString text)
{
    // CRLF is replaced before lone CRs, so "a\r\nb" becomes "a\nb" rather than "a\n\nb".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// A file name that stays inside the folder it is written to.
QString safeFileName(const QString& name)
{
    QString safe;
    for (QChar c : name)
        safe +=
            (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20) ? QLatin1Char('_') : c;
    safe = safe.trimmed().left(200);
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QStringLiteral("object");
    return safe;
}

void setError(QString* error, const QString& text)
{
    // error may be null when the caller does not want the text.
    if (error)
        *error = text;
}

// The folders of opened objects' temporary copies. The other application reads a copy after we
// hand it over, so a copy lives until the program ends; then every one is removed, since it holds
// diary content.
QStringList& openedCopyFolders()
{
    // One list shared by every control in the process. It is filled by openObjectAt and emptied by
    // removeOpenedObjectCopies.
    static QStringList folders;
    return folders;
}

void removeOpenedCopiesAtExit()
{
    RichTextControl::removeOpenedObjectCopies();
}

// An opened copy's folder names the process that made it: "quillora-object-<pid>-XXXXXX".
const QLatin1String CopyFolderPrefix("quillora-object-");

// Whether the run that made a copy folder may still be using it: its process is still there. (A
// number taken again by another process keeps a copy until that one ends too; nothing is lost.)
bool madeByARunningCopy(const QString& folderName)
{
    // For "quillora-object-1234-abcDEF", rest is "1234-abcDEF", the dash is at index 4 and the pid
    // is 1234.
    const QStringView rest = QStringView(folderName).mid(CopyFolderPrefix.size());
    const qsizetype dash = rest.indexOf(QLatin1Char('-'));
    bool isNumber = false;
    const qint64 pid = dash > 0 ? rest.left(dash).toLongLong(&isNumber) : 0;
    if (!isNumber || pid <= 0)
        return false; // a copy of an older version of the program, which named no process
    // Signal 0 sends nothing and only tests whether the process exists. EPERM means it exists but
    // belongs to another user. errno is read only after kill has failed, because of the
    // short-circuit.
    return pid == QCoreApplication::applicationPid() || ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

void keepOpenedCopyFolder(const QString& folder)
{
    static bool registered = false;
    // The exit routine is registered once, with the first kept folder.
    if (!registered) {
        qAddPostRoutine(removeOpenedCopiesAtExit); // runs as the application object is destroyed
        registered = true;
    }
    openedCopyFolders() << folder;
}

} // namespace

RichTextControl::RichTextControl(QWidget* parent) : QTextEdit(parent), m_renderer(new ObjectRenderer(this))
{
    // The initial document needs the same wiring as every document that loadRtf installs later.
    adoptDocument(document());
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextControl::onCursorMoved);
    connect(this, &QTextEdit::selectionChanged, this, &RichTextControl::onCursorMoved);
}

RichTextControl::~RichTextControl() = default;

void RichTextControl::adoptDocument(QTextDocument* doc)
{
    m_positions.reset();
    // Any edit drops the cached map; positions() rebuilds it on next use.
    connect(doc, &QTextDocument::contentsChanged, this, [this] { m_positions.reset(); });
    m_renderer->attach(doc);
}

const TextPositionMap& RichTextControl::positions() const
{
    // The map is rebuilt here, at most once per change, even though the method is const.
    if (!m_positions)
        m_positions = std::make_unique<TextPositionMap>(document()->toRawText());
    return *m_positions;
}

void RichTextControl::onCursorMoved()
{
    const QTextCursor c = textCursor();
    // Text typed right after a picture or a footnote's number must not become part of it.
    if (!c.hasSelection() && withoutObject(currentCharFormat()) != currentCharFormat())
        setCurrentCharFormat(withoutObject(currentCharFormat()));
    // One move can raise both cursorPositionChanged and selectionChanged. Comparing anchor and
    // position emits selChange only once per real change.
    if (c.anchor() == m_lastAnchor && c.position() == m_lastPosition)
        return;
    m_lastAnchor = c.anchor();
    m_lastPosition = c.position();
    emit selChange();
}

// ---- files ----

QByteArray RichTextControl::rtfBytes() const
{
    // The stored background colour is passed along, so a saved file carries it and loadRtf can set
    // it again.
    return writeRtf(document(), {0, -1, m_backColor});
}

bool RichTextControl::SaveFile(const QString& path, QString* error) const
{
    const QByteArray rtf = rtfBytes();
    QString why;
    if (!writeFileAtomically(path, rtf, &why)) {
        setError(error, why);
        return false;
    }
    return true;
}

bool RichTextControl::LoadFile(const QString& path, QString* error, bool* repaired)
{
    QFile file;
    QString why;
    if (!openForReading(file, path, &why)) {
        setError(error, why);
        return false;
    }
    // The size is checked before readAll, so an oversized file is never read into memory.
    if (file.size() > MaxDocumentSize) {
        setError(error,
                 QStringLiteral("文件太大（超过 %1 MB），不能打开").arg(MaxDocumentSize / (1024 * 1024)));
        return false;
    }
    return loadRtf(file.readAll(), error, repaired);
}

bool RichTextControl::loadRtf(const QByteArray& bytes, QString* error, bool* repaired)
{
    // The content is parsed into a fresh document so the current one stays untouched when reading
    // fails.
    auto* doc = new QTextDocument(this);
    doc->setDefaultFont(document()->defaultFont());
    // The load itself is no step to undo: undo never goes back past the loaded content.
    doc->setUndoRedoEnabled(false);
    const RtfReadResult result = readRtf(bytes, doc);
    if (!result.ok) {
        delete doc;
        setError(error, result.error);
        return false;
    }
    // Undo is enabled only after the read, so the undo stack starts empty with the loaded content.
    doc->setUndoRedoEnabled(true);
    doc->setModified(false);
    // The object handlers are in place before the body lays the document out, so pictures and
    // files take their full size from the first layout on.
    m_renderer->attach(doc);
    // The first document belongs to QTextEdit, which deletes it on setDocument; the ones we
    // loaded belong to us.
    const QPointer<QTextDocument> old = document();
    setDocument(doc);
    adoptDocument(doc);
    // The QPointer becomes null if setDocument already deleted the old document, so this deletes
    // only a document this control created.
    if (old && old->parent() == this)
        delete old;
    // A file without a background keeps the current one.
    if (result.background)
        setBackColor(*result.background);
    if (repaired)
        *repaired = result.repaired;
    return true;
}

// ---- text and positions ----

QString RichTextControl::Text() const
{
    // Text comes from the same cached map that positions are measured against, so SelStart and
    // SelLength index into this string.
    return positions().text();
}

void RichTextControl::setText(const QString& text)
{
    // QTextEdit gives plain text the caret's current format; cleared first, the text comes in plain.
    setCurrentCharFormat(QTextCharFormat());
    setPlainText(normalizedLineBreaks(text));
    setCurrentCharFormat(QTextCharFormat());
    // Unlike replaceText, setText leaves nothing to undo and marks the document unmodified.
    document()->clearUndoRedoStacks();
    document()->setModified(false);
}

void RichTextControl::replaceText(const QString& text)
{
    QTextCursor c(document());
    // The removal and the insertion form one edit block, so a single undo brings the old content
    // back.
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.removeSelectedText();
    // Block format and block character format are reset, so the new first paragraph keeps no
    // alignment or font from the old one.
    c.setBlockFormat(QTextBlockFormat());
    c.setBlockCharFormat(QTextCharFormat());
    c.insertText(normalizedLineBreaks(text), QTextCharFormat());
    c.endEditBlock();
    // As after setText: the caret at the start, typing in plain text.
    c.movePosition(QTextCursor::Start);
    setTextCursor(c);
    setCurrentCharFormat(QTextCharFormat());
}

int RichTextControl::SelStart() const
{
    // The cursor works in document positions; callers see text positions.
    return positions().toTextPosition(textCursor().selectionStart());
}

void RichTextControl::setSelStart(int position)
{
    QTextCursor c = textCursor();
    c.setPosition(positions().toDocumentPosition(position));
    setTextCursor(c);
}

int RichTextControl::SelLength() const
{
    const QTextCursor c = textCursor();
    // The length is the difference of the two mapped ends, so it counts text positions, not
    // document positions.
    return positions().toTextPosition(c.selectionEnd()) - positions().toTextPosition(c.selectionStart());
}

void RichTextControl::setSelLength(int length)
{
    const TextPositionMap& map = positions();
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    const int startText = map.toTextPosition(start);
    // The length is clamped to what remains after the start. With a text length of 10, a start of
    // 7 and a length of 5, the end lands at text position 10.
    const int end = map.toDocumentPosition(startText + qBound(0, length, map.textLength() - startText));
    // The anchor stays at the start and the selection extends forward to the end.
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString RichTextControl::SelText() const
{
    return positions().text().mid(SelStart(), SelLength());
}

void RichTextControl::setSelText(const QString& text)
{
    QTextCursor c = textCursor();
    // insertText replaces any selection. withoutObject stops the text from taking on a picture's
    // or file's properties.
    c.insertText(normalizedLineBreaks(text), withoutObject(c.charFormat()));
    setTextCursor(c);
}

// ---- RTF of the selection ----

QString RichTextControl::SelRTF() const
{
    const QTextCursor c = textCursor();
    // fromLatin1 maps each byte to one character, and setSelRTF's toLatin1 gives the same bytes
    // back.
    return QString::fromLatin1(writeRtf(document(), {c.selectionStart(), c.selectionEnd(), std::nullopt}));
}

bool RichTextControl::setSelRTF(const QString& rtf)
{
    return insertRtf(rtf.toLatin1());
}

bool RichTextControl::insertRtf(const QByteArray& rtf)
{
    // The RTF is parsed into a scratch document, so nothing is inserted when parsing fails.
    QTextDocument parsed;
    parsed.setDefaultFont(document()->defaultFont());
    if (!readRtf(rtf, &parsed).ok)
        return false;
    QTextCursor c = textCursor();
    c.insertFragment(QTextDocumentFragment(&parsed));
    setTextCursor(c);
    return true;
}

// ---- character and paragraph attributes ----

template <typename T, typename Get> std::optional<T> RichTextControl::uniformCharAttribute(Get get) const
{
    const QFont font = document()->defaultFont();
    const QTextCursor c = textCursor();
    if (!c.hasSelection())
        return get(effectiveAttributes(currentCharFormat(), font));
    const int start = c.selectionStart();
    const int end = c.selectionEnd();
    std::optional<T> textValue;
    std::optional<T> objectValue;
    bool textMixed = false;
    bool objectMixed = false;
    for (QTextBlock b = document()->findBlock(start); b.isValid() && b.position() < end; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Fragments outside [start, end) are skipped; a fragment that overlaps only partly
            // still counts.
            if (f.position() + f.length() <= start || f.position() >= end)
                continue;
            const QTextCharFormat format = f.charFormat();
            const bool object = format.objectType() != QTextFormat::NoObject;
            std::optional<T>& value = object ? objectValue : textValue;
            bool& mixed = object ? objectMixed : textMixed;
            const T v = get(effectiveAttributes(format, font));
            if (!value)
                value = v;
            else if (!(*value == v))
                mixed = true;
        }
    }
    if (textValue)
        return textMixed ? std::nullopt : textValue;
    if (objectValue)
        return objectMixed ? std::nullopt : objectValue;
    // A selection of paragraph breaks alone covers no fragments, so the cursor's own format
    // answers.
    return get(effectiveAttributes(c.charFormat(), font)); // only paragraph breaks selected
}

void RichTextControl::mergeFormat(const QTextCharFormat& format)
{
    mergeCurrentCharFormat(format);
}

std::optional<bool> RichTextControl::SelBold() const
{
    return uniformCharAttribute<bool>([](const CharAttributes& a) { return a.bold; });
}

void RichTextControl::setSelBold(bool on)
{
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeFormat(f);
}

std::optional<bool> RichTextControl::SelItalic() const
{
    return uniformCharAttribute<bool>([](const CharAttributes& a) { return a.italic; });
}

void RichTextControl::setSelItalic(bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    mergeFormat(f);
}

std::optional<bool> RichTextControl::SelUnderline() const
{
    return uniformCharAttribute<bool>([](const CharAttributes& a) { return a.underline; });
}

void RichTextControl::setSelUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    mergeFormat(f);
}

std::optional<bool> RichTextControl::SelStrikeThru() const
{
    return uniformCharAttribute<bool>([](const CharAttributes& a) { return a.strikeOut; });
}

void RichTextControl::setSelStrikeThru(bool on)
{
    QTextCharFormat f;
    f.setFontStrikeOut(on);
    mergeFormat(f);
}

std::optional<QString> RichTextControl::SelFontName() const
{
    return uniformCharAttribute<QString>([](const CharAttributes& a) { return a.fontName; });
}

void RichTextControl::setSelFontName(const QString& name)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{name});
    mergeFormat(f);
}

std::optional<double> RichTextControl::SelFontSize() const
{
    return uniformCharAttribute<double>([](const CharAttributes& a) { return a.pointSize; });
}

bool RichTextControl::setSelFontSize(double points)
{
    // Written as a negated range test so that NaN is refused as well.
    if (!(points >= MinFontSize && points <= MaxFontSize))
        return false;
    QTextCharFormat f;
    // The size is rounded to half points: 10.3 becomes 20.6, rounds to 21 and gives 10.5.
    f.setFontPointSize(std::round(points * 2) / 2);
    mergeFormat(f);
    return true;
}

std::optional<QColor> RichTextControl::SelColor() const
{
    // A format with no colour set counts as the palette's text colour, so unset and explicitly set
    // text colours compare equal.
    const QColor automatic = palette().color(QPalette::Text);
    return uniformCharAttribute<QColor>(
        [&automatic](const CharAttributes& a) { return a.color.value_or(automatic); });
}

void RichTextControl::setSelColor(const QColor& color)
{
    QTextCharFormat f;
    f.setForeground(QBrush(color));
    mergeFormat(f);
}

std::optional<int> RichTextControl::SelAlignment() const
{
    const QTextCursor c = textCursor();
    const QTextBlock last = document()->findBlock(c.selectionEnd());
    std::optional<int> value;
    // Codes are 0 for left, 1 for right and 2 for centre. Any alignment without a centre or right
    // flag counts as 0. The loop stops at the block that holds the selection end.
    for (QTextBlock b = document()->findBlock(c.selectionStart()); b.isValid(); b = b.next()) {
        const Qt::Alignment a = b.blockFormat().alignment();
        const int v = (a & Qt::AlignHCenter) ? 2 : (a & Qt::AlignRight) ? 1 : 0;
        if (value && *value != v)
            return std::nullopt;
        value = v;
        if (b == last)
            break;
    }
    return value;
}

bool RichTextControl::setSelAlignment(int alignment)
{
    // The index matches the codes that SelAlignment returns.
    static const Qt::Alignment values[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    if (alignment < 0 || alignment > 2)
        return false;
    setAlignment(values[alignment]);
    return true;
}

// ---- whole-control properties ----

QColor RichTextControl::BackColor() const
{
    // Without a colour set through setBackColor, the palette's base colour is reported.
    return m_backColor.value_or(palette().color(QPalette::Base));
}

void RichTextControl::setBackColor(const QColor& color)
{
    m_backColor = color;
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

void RichTextControl::setLocked(bool locked)
{
    // A locked control still lets the user select with mouse and keyboard, which is what dragging
    // objects out of it needs.
    setReadOnly(locked);
    if (locked)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// ---- pictures and embedded files ----

void RichTextControl::insertObjectChar(const QTextCharFormat& format)
{
    QTextCursor c = textCursor();
    // Each picture or file is a single U+FFFC character whose format holds the object.
    c.insertText(QString(QChar::ObjectReplacementCharacter), format);
    setTextCursor(c);
}

bool RichTextControl::addObject(const QString& sourceFile)
{
    QFile file(sourceFile);
    // Directories and files over the limit are refused before anything is read.
    if (QFileInfo(sourceFile).isDir() || file.size() > MaxEmbeddedFileSize || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // A read error discards whatever was read.
    if (file.error() != QFileDevice::NoError)
        return false;
    // The surrounding character formatting carries over, but not the object of a neighbouring
    // picture or file.
    const QTextCharFormat base = withoutObject(textCursor().charFormat());
    insertObjectChar(embeddedFileFormat(base, QFileInfo(sourceFile).fileName(), bytes));
    return true;
}

bool RichTextControl::insertPicture(const QImage& image)
{
    if (image.isNull())
        return false;
    const QByteArray png = PictureData::toPng(image);
    if (png.isEmpty())
        return false;
    // The size is in device-independent units: a 200×100 image at ratio 2 is placed at 100×50.
    const QSizeF size = QSizeF(image.size()) / image.devicePixelRatio();
    insertObjectChar(
        pictureFormat(withoutObject(textCursor().charFormat()), png, QStringLiteral("png"), size));
    return true;
}

bool RichTextControl::pasteBitmap()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasImage())
        return false;
    return insertPicture(qvariant_cast<QImage>(data->imageData()));
}

bool RichTextControl::openObjectAt(int documentPosition)
{
    // The last character is the document's final paragraph separator, so valid positions run from
    // 0 to characterCount() - 2.
    if (documentPosition < 0 || documentPosition >= document()->characterCount() - 1)
        return false;
    QTextCursor c(document());
    // A cursor's charFormat is that of the character before it, so +1 reads the format of the
    // character at documentPosition.
    c.setPosition(documentPosition + 1);
    const QTextCharFormat format = c.charFormat();
    if (!isEmbeddedFile(format) ||
        document()->characterAt(documentPosition) != QChar::ObjectReplacementCharacter)
        return false;
    // The pid in the name lets removeStaleObjectCopies tell whose run made a folder. QTemporaryDir
    // replaces the XXXXXX part.
    QTemporaryDir dir(QDir::tempPath() + QLatin1Char('/') + CopyFolderPrefix +
                      QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX"));
    if (!dir.isValid())
        return false;
    dir.setAutoRemove(false); // the other application reads it after we return
    // The folder is recorded before the file is written, so it is removed at exit even when
    // writing fails.
    keepOpenedCopyFolder(dir.path());
    QFile out(dir.filePath(safeFileName(format.stringProperty(RichObject::FileName))));
    const QByteArray bytes = format.property(RichObject::Bytes).toByteArray();
    // The copy holds diary content: in a folder only the user may enter (QTemporaryDir makes it 0700),
    // and the user's alone itself, whatever the umask.
    if (!out.open(QIODevice::WriteOnly) ||
        !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        out.write(bytes) != bytes.size())
        return false;
    out.close();
    // The copy's path goes to the m_openFile handler; without one set, nothing is opened and the
    // result is false.
    return m_openFile && m_openFile(out.fileName());
}

int RichTextControl::removeOpenedObjectCopies()
{
    int removed = 0;
    // Counts folders actually removed. The list is cleared even when some removals fail.
    for (const QString& folder : std::as_const(openedCopyFolders()))
        removed += QDir(folder).removeRecursively() ? 1 : 0;
    openedCopyFolders().clear();
    return removed;
}

int RichTextControl::removeStaleObjectCopies()
{
    int removed = 0;
    const QDir temp(QDir::tempPath());
    const QFileInfoList folders =
        temp.entryInfoList({CopyFolderPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& folder : folders) {
        // Only our own folders (the temporary folder is shared by every user), never through a link.
        if (folder.isSymLink() || folder.ownerId() != ::getuid() || madeByARunningCopy(folder.fileName()))
            continue;
        if (QDir(folder.absoluteFilePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

int RichTextControl::objectCharAt(const QPoint& viewportPos) const
{
    // Viewport coordinates plus the scroll offsets give document coordinates.
    const QPointF point(viewportPos.x() + horizontalScrollBar()->value(),
                        viewportPos.y() + verticalScrollBar()->value());
    const int hit = document()->documentLayout()->hitTest(point, Qt::FuzzyHit);
    // A fuzzy hit may land on either side of the character, so both the hit and the position
    // before it are tried.
    for (int candidate : {hit, hit - 1}) {
        if (candidate < 0 || document()->characterAt(candidate) != QChar::ObjectReplacementCharacter)
            continue;
        const QTextBlock block = document()->findBlock(candidate);
        const QTextLayout* layout = block.layout();
        const int inBlock = candidate - block.position();
        const QTextLine line = layout->lineForTextPosition(inBlock);
        if (!line.isValid())
            continue;
        // The character's box runs from the x of its start to the x of its end within its line.
        // Only a point inside that box counts, so clicks on empty space beside a picture do not.
        const qreal x1 = line.cursorToX(inBlock);
        const qreal x2 = line.cursorToX(inBlock + 1);
        const QRectF rect =
            QRectF(qMin(x1, x2), line.y(), qAbs(x2 - x1), line.height()).translated(layout->position());
        if (rect.contains(point))
            return candidate;
    }
    return -1;
}

// ---- events ----

void RichTextControl::mousePressEvent(QMouseEvent* event)
{
    // mouseDown is sent first, with the position mapped into this widget's coordinates.
    emit mouseDown(event->button(), event->modifiers(), viewport()->mapTo(this, event->position().toPoint()));
    // A press on a picture or file selects it, so that moving on drags it (out of a locked
    // gallery too), as the rich-edit control behaves.
    if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier)) {
        const int object = objectCharAt(event->position().toPoint());
        const QTextCursor current = textCursor();
        // The object is selected only when it is not already part of the selection, so a press
        // inside a larger selection keeps that selection for dragging.
        if (object >= 0 && !(current.selectionStart() <= object && current.selectionEnd() > object)) {
            QTextCursor c(document());
            c.setPosition(object);
            c.setPosition(object + 1, QTextCursor::KeepAnchor);
            setTextCursor(c);
        }
    }
    // The base handler still runs, which is what starts a drag.
    QTextEdit::mousePressEvent(event);
}

void RichTextControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const int object = objectCharAt(event->position().toPoint());
        // Only embedded files open. Anything else falls through to the base handler's double-click
        // behaviour.
        if (object >= 0 && openObjectAt(object)) {
            event->accept();
            return;
        }
    }
    QTextEdit::mouseDoubleClickEvent(event);
}

void RichTextControl::contextMenuEvent(QContextMenuEvent* event)
{
    // The editors pop up their own menu on the right-button press (mouseDown).
    event->accept();
}

bool RichTextControl::canInsertFromMimeData(const QMimeData* source) const
{
    // RTF is accepted even where the base class would not accept it.
    for (const char* type : RtfMimeTypes) {
        if (source->hasFormat(QLatin1String(type)))
            return true;
    }
    return source->hasImage() || QTextEdit::canInsertFromMimeData(source);
}

void RichTextControl::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source)
        return;
    for (const char* type : RtfMimeTypes) {
        // If one RTF type fails to parse, the next is tried, then an image, HTML and plain text.
        if (source->hasFormat(QLatin1String(type)) && insertRtf(source->data(QLatin1String(type)))) {
            ensureCursorVisible();
            return;
        }
    }
    if (source->hasImage() && insertPicture(qvariant_cast<QImage>(source->imageData()))) {
        ensureCursorVisible();
        return;
    }
    if (source->hasHtml()) {
        QTextDocument parsed;
        parsed.setDefaultFont(document()->defaultFont());
        htmlToDocument(source->html(), QString(), &parsed);
        QTextCursor c = textCursor();
        c.insertFragment(QTextDocumentFragment(&parsed));
        setTextCursor(c);
    } else if (source->hasText()) {
        // Plain text goes through setSelText, so its line breaks are normalized and it takes on no
        // object format.
        setSelText(source->text());
    }
    ensureCursorVisible();
}

QMimeData* RichTextControl::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    const QTextCursor c = textCursor();
    // The same RTF is offered under two MIME types. The plain text drops object characters, so
    // pictures and files leave nothing behind in it.
    const QByteArray rtf = writeRtf(document(), {c.selectionStart(), c.selectionEnd(), std::nullopt});
    data->setData(QStringLiteral("text/rtf"), rtf);
    data->setData(QStringLiteral("application/rtf"), rtf);
    QString plain = SelText();
    plain.remove(QChar::ObjectReplacementCharacter);
    data->setText(normalizedLineBreaks(plain));
    return data;
}

} // namespace quillora
