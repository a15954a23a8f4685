#pragma once
#include <QString>
#include <QStringList>

namespace quillora {

// tool.txt, the user's own list of words and sentences: one entry per CR LF line, then one more CR LF.
struct VocabularyList
{
    bool ok = true; // false only when the file is there but cannot be read as text
    QString error;
    QStringList entries; // the non-empty lines, in file order
    int count = 0;       // what the panel shows: the lines read, empty ones included
};

// Reads the list as the panel always has: every line but the last two, the part after the final CR LF
// counting as a line. A file the program wrote itself gives exactly its entries back; a hand-made file
// without the closing empty line loses its last entry (or two, without any final CR LF).
// A missing file is an empty list.
VocabularyList readVocabularyFile(const QString& path);
VocabularyList parseVocabularyText(const QString& text);

// The entries as saved, each followed by CR LF, empty entries left out. The file holds this text plus
// one more CR LF (an empty list is a file of just CR LF).
QString vocabularyText(const QStringList& entries);

// Replaces (or creates) the file with the entries. Returns false with the reason when it cannot write;
// the old file is then left whole.
bool writeVocabularyFile(const QString& path, const QStringList& entries, QString* error = nullptr);

} // namespace quillora
