#pragma once
#include <QString>

namespace quillora {

// The reversible scramble of a diary's text: the low byte of every UTF-16 unit is XORed with a one-byte
// key, the high byte stays, so every character keeps its block of 256 and the text stays printable.
// Applying it twice gives the text back.
QString scrambleText(const QString& text, quint8 key);

// The key lives in the settings store (settings::ScrambleKey) so it is not a literal of the
// program; a missing or unusable value gives the default. 0x80 sends printable ASCII to Latin-1 letters
// and signs (still printable) and line breaks and tabs to C1 control units, which the body and the
// document keep as they are: no character a user types turns into a line break, so scrambling twice
// gives the text back unit for unit, also across a save and a reopen. (A key below 0x80 maps some
// printable letter onto CR or LF: with 0x5C, 'Q' and 'V' came back as a line break.)
inline constexpr quint8 DefaultScrambleKey = 0x80;
// The stored text read leniently as a number; 0 or above 255 gives the default key.
quint8 scrambleKeyFromSetting(const QString& stored);

// Whether a text reads better scrambled once more with the key: then it is a scrambled entry, whose
// words a search cannot find. Line breaks, tabs, ASCII and Chinese punctuation mark plain text;
// control characters (which a scramble makes of line breaks and tabs) mark the opposite. Chinese
// characters say nothing (a scramble keeps them Chinese), so a text of Chinese characters alone,
// without a sign or a line break, counts as plain.
bool looksScrambled(const QString& text, quint8 key);

// The status line after a conversion.
QString scrambleDoneMessage();

} // namespace quillora
