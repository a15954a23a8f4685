#include "platform/richtext/RtfReaderParts.h"

#include "platform/richtext/RichTextFormats.h"

#include <QTextBlock>

// Footnotes: an anchor (\chftn) in the body and its note (\footnote), which the document shows as a
// numbered paragraph after the body.

namespace quillora::rtf {

// ---- footnotes ----

// A footnote's number in the text: superscript, carrying the number so that the writer can
// write it as \chftn with its \footnote again.
int Reader::newAnchor()
{
    const int n = ++m_anchors;
    QTextCharFormat f = charFormat(state().chars);
    f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    f.setProperty(RichObject::FootnoteAnchor, n);
    insertSpecial(m_body, QString::number(n), f);
    return n;
}

void Reader::footnoteAnchor()
{
    // In a note, \chftn is the note's own number, which the note's label already shows.
    if (state().dest == Dest::Body)
        m_anchorWaiting = newAnchor();
}

// A note follows the body: its paragraphs are marked with its number and the first starts with
// the number as a label.
void Reader::footnote()
{
    if (state().dest != Dest::Body) {
        enterDestination(Dest::Skip); // a note inside a note, or outside the text
        return;
    }
    if (!enterDestination(Dest::Footnote))
        return;
    // A note without an anchor (its mark written as text) gets a number where it stands.
    const int n = m_anchorWaiting > 0 ? m_anchorWaiting : newAnchor();
    m_anchorWaiting = 0;
    flushRun(m_notes);
    if (m_noteCount++ > 0)
        m_notes.cursor.insertBlock();
    m_notes.pendingBreak = false;
    m_notes.note = n;
    m_notes.cursor.setBlockFormat(m_notes.blockFormat(state().alignment));
    QTextCharFormat label;
    label.setProperty(RichObject::FootnoteLabel, true);
    m_notes.cursor.insertText(QString::number(n) + QLatin1Char(' '), label);
    m_notes.atNoteStart = true;
    m_notes.contentInParagraph = false; // the number is no content of the note
    m_notes.blockAlignment = state().alignment;
}

// A note's last paragraph takes the alignment of its last content, or, when it holds nothing but
// the note's number, the alignment the note ends with.
void Reader::endNote(Qt::Alignment endAlignment)
{
    flushRun(m_notes);
    if (!m_notes.pendingBreak)
        m_notes.cursor.setBlockFormat(
            m_notes.blockFormat(m_notes.contentInParagraph ? m_notes.blockAlignment : endAlignment));
    m_notes.pendingBreak = false;
    m_notes.atNoteStart = false;
}

// The notes, in the order they came, as paragraphs after the body.
void Reader::appendNotes()
{
    if (m_noteCount == 0)
        return;
    QTextCursor& c = m_body.cursor;
    c.movePosition(QTextCursor::End);
    for (QTextBlock b = m_notesDoc.begin(); b.isValid(); b = b.next()) {
        c.insertBlock(b.blockFormat(), b.charFormat());
        for (auto it = b.begin(); !it.atEnd(); ++it)
            c.insertText(it.fragment().text(), it.fragment().charFormat());
    }
}

} // namespace quillora::rtf
