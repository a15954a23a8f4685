#pragma once
#include <QByteArray>
#include <QMetaType>
#include <QStringList>

namespace quillora::test {

// What a list's entries must look like.
enum class ListKind {
    Remark,    // a short Chinese note on a small child, not addressed to anyone
    Addressed, // a Chinese report comment spoken to the pupil as 你
    Comment,   // a Chinese report comment; minShareToPupil of them speak to the pupil
    Sentences, // "English<TAB>Chinese", a sentence and its translation
    Domains,   // "code  : English name , Chinese name", codes in alphabetical order
    Terms,     // "English  Chinese"
};

struct ListRules
{
    ListKind kind = ListKind::Comment;
    int count = 0; // the number of entries the file must hold; 0 leaves it unchecked
    double minShareToPupil = 0;
};

// Everything wrong with a data file: its encoding and line layout, its entry count, each entry's form
// (prefixed "line N: "), repeats and near-repeats. Empty when the file is sound.
QStringList problemsIn(const QByteArray& bytes, const ListRules& rules);

} // namespace quillora::test

Q_DECLARE_METATYPE(quillora::test::ListRules)
