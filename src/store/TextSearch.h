#pragma once
#include <QString>

namespace quillora {

// The search of the editors' search boxes. It steps from hit to hit through the program-wide
// SearchPosition: the 1-based position of the last hit in the body's plain text, 0 for none.
//
// The next search starts one character after the last hit's first character, so overlapping hits are
// found. A search from the top (position 0) compares exactly; a search that continues after a hit
// ignores letter case. After the last hit the next search finds nothing and returns 0, so the one after
// starts from the top again. An empty search text counts as a hit at the start position itself when the
// text is not empty and the start is at most one past its last character.
//
// Returns the new SearchPosition: the 1-based position of the hit, or 0.
int findNextHit(const QString& text, const QString& searchText, int searchPosition);

// The transparent editor's search: the same steps, but always exact, and an empty search text finds
// nothing.
int findNextExactHit(const QString& text, const QString& searchText, int searchPosition);

// SearchPosition, shared by the search boxes of the editors, together with what its hit was found in:
// the search text, and the entry of one window (a scope). A search for another text, in another entry
// or in another window starts from the top, so a hit of one never makes another miss.
class SearchWalk
{
public:
    using Finder = int (*)(const QString& text, const QString& searchText, int searchPosition);

    // A scope of its own for a window's entry; a window takes a new one whenever it shows another
    // entry (opened, new, restored).
    quint64 newScope() { return ++m_lastScope; }

    // The next hit of searchText in text (the body of the entry of that scope), from the top unless the
    // last search was for the same text in the same scope. Returns the new SearchPosition.
    int next(quint64 scope, const QString& text, const QString& searchText, Finder find = findNextHit);

    // The 1-based position of the last hit, 0 for none.
    int position() const { return m_position; }

private:
    int m_position = 0;
    quint64 m_scope = 0;
    QString m_searchText;
    quint64 m_lastScope = 0;
};

} // namespace quillora
