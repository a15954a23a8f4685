/*
 * Finds the next 1-based hit of a search text after a 1-based position; SearchWalk keeps that
 * position and resets it to 0 when the scope or text changes.
 */
#include "store/TextSearch.h"

namespace quillora {

int findNextHit(const QString& text, const QString& searchText, int searchPosition)
{
    if (text.isEmpty() || searchPosition < 0)
        return 0;
    // With searchPosition 3 (a hit at character 3), the search resumes at 0-based index 3, one
    // past the hit's start.
    const qsizetype start = qsizetype(searchPosition) + 1; // 1-based
    if (start > text.size() + 1)
        return 0;
    const Qt::CaseSensitivity sensitivity = searchPosition == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const qsizetype at = text.indexOf(searchText, start - 1, sensitivity);
    return at < 0 ? 0 : int(at + 1);
}

int findNextExactHit(const QString& text, const QString& searchText, int searchPosition)
{
    if (searchText.isEmpty() || searchPosition < 0 || searchPosition > text.size())
        return 0;
    // indexOf gives -1 for no hit, so the result is then 0.
    return int(text.indexOf(searchText, searchPosition)) + 1;
}

int SearchWalk::next(quint64 scope, const QString& text, const QString& searchText, Finder find)
{
    if (scope != m_scope || searchText != m_searchText) {
        m_scope = scope;
        m_searchText = searchText;
        m_position = 0;
    }
    m_position = find(text, searchText, m_position);
    return m_position;
}

} // namespace quillora
