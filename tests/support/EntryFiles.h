#pragma once
#include <QString>

namespace quillora::test {

// The text of the rich-text entry at path, or "<unreadable>".
QString entryText(const QString& path);
// A real diary document with that text at path, written by the rich-text control as an editor saves it.
void writeEntry(const QString& path, const QString& text);

} // namespace quillora::test
