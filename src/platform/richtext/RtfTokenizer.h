#pragma once
#include <QByteArray>
#include <QByteArrayView>

namespace quillora {

// The value of a hexadecimal digit, or -1 for any other character.
int hexValue(char c);

// Appends the bytes that hexadecimal digits spell to \a out (picture and object data). Spaces and tabs
// between the digits are passed over; \a nibble carries a lone digit (-1 when none) from one call to
// the next, since the data may come in several pieces. False at any other character, with the digits
// before it appended.
bool appendHexDigits(QByteArrayView digits, QByteArray& out, int& nibble);

// Splits RTF bytes into tokens. It never reads past the end of its input and never allocates:
// every token refers to the input it was given.
class RtfTokenizer
{
public:
    enum class Kind {
        GroupStart,
        GroupEnd,
        ControlWord,   // name + optional parameter
        ControlSymbol, // one non-letter after a backslash
        HexByte,       // \'xx
        Text,          // a run of plain bytes (no braces, backslashes or line breaks)
        Binary,        // the data that follows \binN
        End,           // the end of the input, also where it stops inside a token
        Error,
    };

    struct Token
    {
        Kind kind = Kind::End;
        QByteArrayView word; // control word name, or the text / binary bytes
        bool hasParameter = false;
        int parameter = 0;
        char symbol = 0; // control symbol, or the value of a hex byte
    };

    explicit RtfTokenizer(QByteArrayView input) : m_input(input) {}

    Token next();
    qsizetype position() const { return m_pos; }
    QByteArrayView errorText() const { return m_error; }
    // True when the input stopped inside a token (a lone backslash, half a hex byte, \bin data
    // shorter than announced): the rest of that token is lost and End is returned.

private:
    Token fail(const char* why);
    Token endInsideToken();

    QByteArrayView m_input;
    qsizetype m_pos = 0;
    const char* m_error = "";
};

} // namespace quillora
