#include "platform/richtext/RtfTokenizer.h"

namespace quillora {

namespace {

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
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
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
    m_cutShort = true;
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
        while (m_pos < size) {
            const char d = data[m_pos];
            if (d == '{' || d == '}' || d == '\\' || d == '\r' || d == '\n')
                break;
            ++m_pos;
        }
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
                return fail("bad hex byte");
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
            return fail("control word too long");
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
                return fail("control word parameter too long");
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
            return fail("negative \\bin length");
        if (length > size - m_pos)
            return endInsideToken();
        t.kind = Kind::Binary;
        t.word = m_input.sliced(m_pos, length);
        m_pos += length;
    }
    return t;
}

} // namespace quillora
