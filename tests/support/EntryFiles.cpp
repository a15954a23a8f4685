/*
 * Reads and writes diary entry files through the program's own RichTextControl. A failed load
 * gives the marker text, and a failed save fails the test.
 */
#include "EntryFiles.h"

#include "platform/richtext/RichTextControl.h"

#include <QTest>

namespace quillora::test {

QString entryText(const QString& path)
{
    RichTextControl reader;
    return reader.LoadFile(path) ? reader.Text() : QStringLiteral("<unreadable>");
}

void writeEntry(const QString& path, const QString& text)
{
    RichTextControl writer;
    writer.setText(text);
    QVERIFY(writer.SaveFile(path));
}

} // namespace quillora::test
