#pragma once
#include <QString>

#include <vector>

namespace quillora {

// Translates between positions in a document (QTextCursor positions) and positions in its
// plain text as the body reports it: every paragraph or line break is carriage return + line
// feed (two characters), a picture or object is one character, frame markers are none.
class TextPositionMap
{
public:
    // \a raw is QTextDocument::toRawText().
    explicit TextPositionMap(const QString& raw = {});

    const QString& text() const { return m_text; }
    int textLength() const { return int(m_text.size()); }

    int toTextPosition(int documentPosition) const;
    // A text position inside a CR LF pair maps to the end of the line before it.
    int toDocumentPosition(int textPosition) const;

private:
    struct Special
    {
        int raw;   // document position of the character
        int shift; // text position minus document position just after it
    };
    std::vector<Special> m_specials;
    QString m_text;
    int m_rawLength = 0;
};

} // namespace quillora
