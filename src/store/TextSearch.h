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

} // namespace quillora
