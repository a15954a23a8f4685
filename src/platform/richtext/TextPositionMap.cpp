#include "platform/richtext/TextPositionMap.h"

#include <algorithm>

namespace quillora {

namespace {

bool isBreak(char16_t c)
{
    return c == 0x2029 || c == 0x2028;
}

bool isFrameMarker(char16_t c)
{
    return c == 0xfdd0 || c == 0xfdd1;
}

} // namespace

TextPositionMap::TextPositionMap(const QString& raw) : m_rawLength(int(raw.size()))
{
    m_text.reserve(raw.size() + raw.size() / 16);
    int shift = 0;
    const char16_t* data = reinterpret_cast<const char16_t*>(raw.utf16());
    for (int i = 0; i < m_rawLength; ++i) {
        const char16_t c = data[i];
        if (isBreak(c)) {
            m_text.append(QLatin1String("\r\n"));
            // With "a", U+2029, "b", the text is "a\r\nb" and the entry is {1, 1}, so document
            // position 2 maps to text position 3.
            m_specials.push_back({i, ++shift});
        } else if (isFrameMarker(c)) {
            m_specials.push_back({i, --shift});
        } else {
            m_text.append(QChar(c));
        }
    }
}

int TextPositionMap::toTextPosition(int documentPosition) const
{
    const int p = std::clamp(documentPosition, 0, m_rawLength);
    // The shift of the last special character before p.
    auto it = std::lower_bound(m_specials.begin(), m_specials.end(), p,
                               [](const Special& s, int pos) { return s.raw < pos; });
    const int shift = it == m_specials.begin() ? 0 : std::prev(it)->shift;
    return p + shift;
}

int TextPositionMap::toDocumentPosition(int textPosition) const
{
    const int t = std::clamp(textPosition, 0, textLength());
    // The largest document position whose text position does not pass t.
    int lo = 0;
    int hi = m_rawLength;
    while (lo < hi) {
        // Rounding the midpoint up lets lo = mid always move forward. A text position between \r
        // and \n maps back to the separator's own position.
        const int mid = lo + (hi - lo + 1) / 2;
        if (toTextPosition(mid) <= t)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

} // namespace quillora
