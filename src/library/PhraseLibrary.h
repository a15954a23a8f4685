#pragma once
#include <QString>
#include <QStringList>
#include <array>

namespace quillora {

// The ready-made phrases of the browse window: five lists of teachers' report comments and 900 everyday
// English sentences with their Chinese translations. They live as UTF-8 data files under assets/phrases/
// (one entry a line; sentences.tsv holds "English<TAB>Chinese"), compiled in as the resources
// ":/phrases/<file>".

// The comment lists, numbered as the browse window numbers them.
enum class CommentList { Kindergarten = 1, Primary, Junior, Senior, General };
inline constexpr std::array<CommentList, 5> AllCommentLists{CommentList::Kindergarten, CommentList::Primary,
                                                            CommentList::Junior, CommentList::Senior,
                                                            CommentList::General};

// The data file a list is read from: "kindergarten.txt" and so on, and "sentences.tsv".
const char* commentFile(CommentList list);
inline constexpr const char* SentenceFile = "sentences.tsv";
inline constexpr const char* PhraseResourceFolder = ":/phrases/";

// The contents of the six data files, as read from disk or from the resources.
struct PhraseTexts
{
    std::array<QString, 5> comments; // in the order of AllCommentLists
    QString sentences;

    // The files compiled into the program. A missing one is a broken build and ends the program.
    static PhraseTexts compiledIn();
};

// The text of a data file compiled into the program (a resource path). A missing one is a broken build and
// ends the program.
QString compiledInText(const QString& path);

// Splits a data file into its entries: one a line, LF or CRLF line ends, nothing else removed (an
// entry keeps its spaces). A final line end does not start another entry.
QStringList dataLines(const QString& text);

// The library in memory. Entries are kept exactly as they stand in the files.
class PhraseLibrary
{
public:
    explicit PhraseLibrary(const PhraseTexts& texts);

    // Comments are numbered from 1 to commentCount(list); index 0 is not used.
    int commentCount(CommentList list) const;
    // The comment with that index, or an empty string outside 1..commentCount(list).
    QString comment(CommentList list, int index) const;
    // The comments first..last in index order, the range cut to 1..commentCount(list): what the browse
    // window's list shows for a comment button (`duBIAO`).
    QStringList comments(CommentList list, int first, int last) const;
    // The whole list in index order (comment 1 first).
    const QStringList& comments(CommentList list) const { return m_comments[slot(list)]; }

    // Sentences are numbered from 0 to sentenceCount() - 1; English sentence i and Chinese sentence i
    // are a pair. A line of sentences.tsv without a tab is an English sentence with an empty translation.
    int sentenceCount() const { return int(m_english.size()); }
    QString english(int index) const { return m_english.value(index); }
    QString chinese(int index) const { return m_chinese.value(index); }
    const QStringList& englishSentences() const { return m_english; }
    const QStringList& chineseSentences() const { return m_chinese; }
    // Both languages in one list: for each index the English sentence, then its Chinese translation.
    QStringList mixedSentences() const;

private:
    static int slot(CommentList list) { return int(list) - 1; }

    std::array<QStringList, 5> m_comments;
    QStringList m_english;
    QStringList m_chinese;
};

} // namespace quillora
