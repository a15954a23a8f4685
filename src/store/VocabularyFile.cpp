#include "store/VocabularyFile.h"
#include "store/TextFile.h"
#include "store/TextUtil.h"

#include <QFileInfo>

namespace quillora {

VocabularyList parseVocabularyText(const QString& text)
{
    VocabularyList list;
    if (text.isEmpty())
        return list;
    const int lines = lineCount(text);
    // The last two lines are the final entry's line break and the empty line after it. A one-line
    // hand-made file would make the count -1; the panel shows 0 for it instead.
    list.count = std::max(0, lines - 2);
    for (int i = 0; i < lines - 2; ++i) {
        const QString line = TB_GetLine(text, i);
        if (!line.isEmpty())
            list.entries << line;
    }
    return list;
}

VocabularyList readVocabularyFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    const TextFileResult file = readTextFile(path);
    if (!file.ok) {
        VocabularyList list;
        list.ok = false;
        list.error = file.error;
        return list;
    }
    return parseVocabularyText(file.text);
}

QString vocabularyText(const QStringList& entries)
{
    QString text;
    for (const QString& entry : entries) {
        if (!entry.isEmpty())
            text += entry + CrLf;
    }
    return text;
}

bool writeVocabularyFile(const QString& path, const QStringList& entries, QString* error)
{
    // writeTextFile adds the one closing CR LF.
    const TextFileResult result = writeTextFile(path, vocabularyText(entries));
    if (!result.ok && error)
        *error = result.error;
    return result.ok;
}

} // namespace quillora
