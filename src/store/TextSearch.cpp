#include "store/TextSearch.h"

namespace quillora {

int findNextHit(const QString& text, const QString& searchText, int searchPosition)
{
    if (text.isEmpty() || searchPosition < 0)
        return 0;
    const qsizetype start = qsizetype(searchPosition) + 1; // 1-based
    if (start > text.size() + 1)
        return 0;
    const Qt::CaseSensitivity sensitivity = searchPosition == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const qsizetype at = text.indexOf(searchText, start - 1, sensitivity);
    return at < 0 ? 0 : int(at + 1);
}

} // namespace quillora
