#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace quillora {

// The matching rules of the diary search, on plain text and without any window.
//
// Text and search words are compared after folding: letter case, the full-width forms of Latin
// letters, digits and punctuation (and the ideographic space) and the half-width forms of Asian
// scripts all fold to one form. Folding keeps every position: the folded text has the length of the
// original, so a hit found in it is a hit at the same place in the text the body shows.
// Chinese needs no word splitting: a word is found wherever its characters stand in a row.

// The folded form of the text, character for character.
QString foldForSearch(const QString& text);

// The words of what the user typed: split at any blank (the ideographic space too), folded, each word
// once. Empty for a query of blanks only.
QStringList searchTerms(const QString& query);

struct TextRange
{
    int position = 0;
    int length = 0;
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// Every place in the folded text where one of the terms stands, by position (two terms at one place:
// the shorter first). Empty unless every term occurs at least once: an entry matches only when it
// holds all the words.
QList<TextRange> findTerms(const QString& foldedText, const QStringList& terms);

// One line of a result list: a stretch of one line of the text around one or more hits.
struct HitLine
{
    int position = 0;       // where the first hit of the line starts in the text (to open it there)
    int length = 0;         // the first hit's length
    QString text;           // the stretch shown, "…" before or after where the line goes on
    QList<TextRange> marks; // the hits inside text, in its own positions
};

// Groups the hits (as findTerms gives them) into lines of the result list: the hits of one line of
// the text that fit into one stretch of at most about maxChars characters share it; a hit further on
// starts a new stretch, which begins up to leadChars before its first hit (maxChars / 4 when
// negative). Line breaks are CR LF, CR or LF; a picture shows as a blank.
QList<HitLine> hitLines(const QString& text, const QList<TextRange>& hits, int maxChars = 60,
                        int leadChars = -1);

} // namespace quillora
