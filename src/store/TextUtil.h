#pragma once
#include <QString>
#include <QStringList>

namespace quillora {

inline const QString CrLf = QStringLiteral("\r\n");

// Line i (from 0) of a CR LF separated text without its line break; "" past the last line.
// A text has (line breaks + 1) lines, so a text that ends with a line break has an empty last line.
QString TB_GetLine(const QString& text, int index);

// Number of lines as TB_GetLine counts them: line breaks + 1 (an empty text is one line).
int lineCount(const QString& text);

// The lenient reading of numbers in texts: leading blanks skipped, then decimal digits up to the first
// other character; an empty or non-numeric text gives 0 (so does a sign: "-3" reads as 0).
long long readNumber(const QString& text);

} // namespace quillora
