#pragma once
#include <QColor>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <optional>

namespace quillora {

class ObjectRenderer;
class TextPositionMap;

// The rich-text body of every editor.
//
// Names: the operations keep the names the rest of the program uses. A property Xxx is read
// with Xxx() and written with setXxx(value) (SelStart()/setSelStart(), SelBold()/setSelBold() ...).
//
// Positions: Text() reports every paragraph or line break as CR LF and counts it as two
// characters; SelStart/SelLength count in that same text; a picture or an embedded file is one
// character (U+FFFC in Text()).
//
// Mixed selections: reading a character or paragraph attribute over a selection that mixes it
// gives std::nullopt. Pictures and files are not counted when the selection also holds text.
class RichTextControl : public QTextEdit
{
    Q_OBJECT

public:
    // Opens a file with the desktop's default application; the app routes this to its
    // ShellOpen service. Returns whether it could be opened.
    using OpenFileHandler = std::function<bool(const QString& path)>;

    // The largest document file a load reads.
    static constexpr qint64 MaxDocumentSize = 512LL * 1024 * 1024;

    explicit RichTextControl(QWidget* parent = nullptr);
    ~RichTextControl() override;

    // Whole content as RTF. SaveFile replaces the file only when the whole content was written
    // (temporary file + rename) and carries BackColor when one was set. LoadFile leaves the
    // control as it was when the file cannot be read or is not RTF (\a error says why); a
    // damaged document (cut short, blank space before it) is read as far as it goes and
    // \a repaired is set. A file with a background colour sets BackColor, one without keeps the
    // control's. A load starts a fresh undo history and leaves the document unmodified.
    bool SaveFile(const QString& path, QString* error = nullptr) const;
    bool LoadFile(const QString& path, QString* error = nullptr, bool* repaired = nullptr);
    // The same from and to bytes in memory: the whole content as RTF, and a load of RTF bytes.
    QByteArray rtfBytes() const;
    bool loadRtf(const QByteArray& bytes, QString* error = nullptr, bool* repaired = nullptr);

    // Every unit of the body, control characters included; see the position rules above.
    QString Text() const;
    // Replaces the whole content by plain text (CR LF, CR or LF as line breaks), dropping
    // formatting, pictures and objects, and starts a fresh undo history. Every other unit is
    // kept as it is, control characters included. Hides QTextEdit::setText, which guesses at HTML.
    void setText(const QString& text);
    // The same replacement as one step the user can undo (the earlier body comes back whole).
    // Counts as an edit: the document is modified afterwards.
    void replaceText(const QString& text);

    int SelStart() const;
    void setSelStart(int position); // collapses the selection at the position (clamped)
    int SelLength() const;
    void setSelLength(int length); // from SelStart; a length beyond the end selects to the end

    QString SelText() const;
    void setSelText(const QString& text); // replaces the selection; the caret ends after it

    QString SelRTF() const;             // ASCII RTF of the selection
    bool setSelRTF(const QString& rtf); // false, and nothing changes, when it is not RTF

    std::optional<bool> SelBold() const;
    void setSelBold(bool on);
    std::optional<bool> SelItalic() const;
    void setSelItalic(bool on);
    std::optional<bool> SelUnderline() const;
    void setSelUnderline(bool on);
    std::optional<bool> SelStrikeThru() const;
    void setSelStrikeThru(bool on);
    std::optional<QString> SelFontName() const;
    void setSelFontName(const QString& name);
    // Points. The file keeps half points, so a size is rounded to the nearest half point;
    // sizes outside 1..1638 points are refused (false) and change nothing.
    std::optional<double> SelFontSize() const;
    bool setSelFontSize(double points);
    std::optional<QColor> SelColor() const; // the palette's text colour where none is set
    void setSelColor(const QColor& color);
    // 0 left, 1 right, 2 centre (justified paragraphs read as 0), over the touched paragraphs.
    std::optional<int> SelAlignment() const;
    bool setSelAlignment(int alignment); // false for other values

    QColor BackColor() const;
    void setBackColor(const QColor& color);

    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked);

    // OLEObjects add: embeds a copy of the file at the caret, replacing the selection.
    bool addObject(const QString& sourceFile);
    // Inserts a picture at the caret as a static picture (PNG), replacing the selection.
    bool insertPicture(const QImage& image);
    // The clipboard's bitmap as a static picture at the caret; false when it holds none.
    bool pasteBitmap();
    // Ordinary paste is QTextEdit::paste(): RTF first, then a bitmap, HTML, plain text.

    void setOpenFileHandler(OpenFileHandler handler) { m_openFile = std::move(handler); }
    // Writes the embedded file at document position \a position to a temporary copy and hands
    // it to the open-file handler. The copies are removed when the application object is
    // destroyed, or earlier by removeOpenedObjectCopies() (which returns how many it removed).
    bool openObjectAt(int documentPosition);
    static int removeOpenedObjectCopies();
    // Removes the copies that runs which are gone left behind (a crash, a kill) in the temporary
    // folder, and returns how many; the copies of running copies of the program stay. Call it at start.
    static int removeStaleObjectCopies();

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& position);
    void selChange();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    const TextPositionMap& positions() const;
    void adoptDocument(QTextDocument* doc);
    bool insertRtf(const QByteArray& rtf);
    int objectCharAt(const QPoint& viewportPos) const;

    template <typename T, typename Get> std::optional<T> uniformCharAttribute(Get get) const;
    void mergeFormat(const QTextCharFormat& format);
    void onCursorMoved();
    void insertObjectChar(const QTextCharFormat& format);

    ObjectRenderer* m_renderer;
    mutable std::unique_ptr<TextPositionMap> m_positions;
    std::optional<QColor> m_backColor;
    OpenFileHandler m_openFile;
    int m_lastAnchor = 0;
    int m_lastPosition = 0;
};

} // namespace quillora
