#include "platform/richtext/RtfTokenizer.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillora {

namespace {

// The value of every byte as a hexadecimal digit, -1 for a byte that is none.
constexpr std::array<signed char, 256> HexDigitValues = [] {
    std::array<signed char, 256> values{};
    for (int c = 0; c < 256; ++c)
        values[size_t(c)] = -1;
    for (int d = 0; d < 10; ++d)
        values[size_t('0' + d)] = char(d);
    for (int d = 0; d < 6; ++d) {
        values[size_t('a' + d)] = char(10 + d);
        values[size_t('A' + d)] = char(10 + d);
    }
    return values;
}();

int digitValue(char c)
{
    return HexDigitValues[static_cast<unsigned char>(c)];
}

// Where plain text ends: the first brace, backslash or line break at or after \a from, else \a size.
// Picture data comes as long lines of hexadecimal digits, so the scan looks at 16 bytes at a time.
qsizetype endOfText(const char* data, qsizetype from, qsizetype size)
{
    qsizetype at = from;
#if defined(__SSE2__)
    const __m128i open = _mm_set1_epi8('{');
    const __m128i close = _mm_set1_epi8('}');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; at + 16 <= size; at += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const __m128i hits =
            _mm_or_si128(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, open), _mm_cmpeq_epi8(v, close)),
                                      _mm_cmpeq_epi8(v, backslash)),
                         _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
        if (const int mask = _mm_movemask_epi8(hits))
            return at + __builtin_ctz(unsigned(mask));
    }
#endif
    for (; at < size; ++at) {
        const char d = data[at];
        if (d == '{' || d == '}' || d == '\\' || d == '\r' || d == '\n')
            break;
    }
    return at;
}

constexpr int MaxWordLength = 32;
constexpr int MaxParameterDigits = 10;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

int hexValue(char c)
{
    return digitValue(c);
}

bool appendHexDigits(QByteArrayView digits, QByteArray& out, int& nibble)
{
    // Room for every byte the digits can spell, written in place and cut to what was written.
    const qsizetype start = out.size();
    out.resize(start + (digits.size() + 1) / 2);
    char* write = out.data() + start;
    const char* read = digits.data();
    const char* const end = read + digits.size();
    bool ok = true;
    while (read < end) {
        // The common case: two digits side by side.
        if (nibble < 0 && end - read >= 2) {
            const int hi = digitValue(read[0]);
            const int lo = digitValue(read[1]);
            if ((hi | lo) >= 0) {
                *write++ = char(hi << 4 | lo);
                read += 2;
                continue;
            }
        }
        const char c = *read++;
        if (c == ' ' || c == '\t')
            continue;
        const int v = digitValue(c);
        if (v < 0) {
            ok = false;
            break;
        }
        if (nibble < 0) {
            nibble = v;
        } else {
            *write++ = char(nibble << 4 | v);
            nibble = -1;
        }
    }
    out.truncate(write - out.constData());
    return ok;
}

RtfTokenizer::Token RtfTokenizer::fail(const char* why)
{
    m_error = why;
    Token t;
    t.kind = Kind::Error;
    return t;
}

RtfTokenizer::Token RtfTokenizer::endInsideToken()
{
    m_pos = m_input.size();
    return Token{};
}

RtfTokenizer::Token RtfTokenizer::next()
{
    const qsizetype size = m_input.size();
    const char* data = m_input.data();
    // Line breaks between tokens carry no meaning in RTF.
    while (m_pos < size && (data[m_pos] == '\r' || data[m_pos] == '\n'))
        ++m_pos;
    Token t;
    if (m_pos >= size) {
        t.kind = Kind::End;
        return t;
    }
    const char c = data[m_pos];
    if (c == '{') {
        ++m_pos;
        t.kind = Kind::GroupStart;
        return t;
    }
    if (c == '}') {
        ++m_pos;
        t.kind = Kind::GroupEnd;
        return t;
    }
    if (c != '\\') {
        const qsizetype start = m_pos;
        m_pos = endOfText(data, m_pos, size);
        t.kind = Kind::Text;
        t.word = m_input.sliced(start, m_pos - start);
        return t;
    }

    // A backslash: control word, control symbol or hex byte.
    ++m_pos;
    if (m_pos >= size)
        return endInsideToken();
    const char d = data[m_pos];
    if (!isLetter(d)) {
        ++m_pos;
        if (d == '\'') {
            if (m_pos + 2 > size)
                return endInsideToken();
            const int hi = hexValue(data[m_pos]);
            const int lo = hexValue(data[m_pos + 1]);
            if (hi < 0 || lo < 0)
                return fail("十六进制字节有误");
            m_pos += 2;
            t.kind = Kind::HexByte;
            t.symbol = char(hi * 16 + lo);
            return t;
        }
        t.kind = Kind::ControlSymbol;
        // A backslash before a line break is an old spelling of \par.
        t.symbol = (d == '\r' || d == '\n') ? '\n' : d;
        return t;
    }

    const qsizetype start = m_pos;
    while (m_pos < size && isLetter(data[m_pos])) {
        if (m_pos - start >= MaxWordLength)
            return fail("控制字太长");
        ++m_pos;
    }
    t.kind = Kind::ControlWord;
    t.word = m_input.sliced(start, m_pos - start);
    bool negative = false;
    if (m_pos < size && data[m_pos] == '-' && m_pos + 1 < size && isDigit(data[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    if (m_pos < size && isDigit(data[m_pos])) {
        qint64 value = 0;
        int digits = 0;
        while (m_pos < size && isDigit(data[m_pos])) {
            if (++digits > MaxParameterDigits)
                return fail("控制字的参数太长");
            value = value * 10 + (data[m_pos] - '0');
            ++m_pos;
        }
        if (negative)
            value = -value;
        // Out-of-range values are clamped; the grammar allows signed 16 and 32 bit values only.
        if (value > INT32_MAX)
            value = INT32_MAX;
        if (value < INT32_MIN)
            value = INT32_MIN;
        t.hasParameter = true;
        t.parameter = int(value);
    }
    // One space after a control word belongs to it.
    if (m_pos < size && data[m_pos] == ' ')
        ++m_pos;

    if (t.word == "bin") {
        // Raw bytes follow; they may contain braces and backslashes.
        const qint64 length = t.hasParameter ? t.parameter : 0;
        if (length < 0)
            return fail("\\bin 的长度是负数");
        if (length > size - m_pos)
            return endInsideToken();
        t.kind = Kind::Binary;
        t.word = m_input.sliced(m_pos, length);
        m_pos += length;
    }
    return t;
}

} // namespace quillora
