#include "store/TextScramble.h"
#include "store/TextUtil.h"

namespace quillora {

QString scrambleText(const QString& text, quint8 key)
{
    QString out(text.size(), Qt::Uninitialized);
    const QChar* in = text.constData();
    QChar* to = out.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        to[i] = QChar(char16_t(in[i].unicode() ^ key));
    return out;
}

namespace {

// +1 for what plain text is made of beside its words, -1 for what it never holds, 0 for the rest.
int plainness(char16_t u)
{
    if (u == u'\r' || u == u'\n' || u == u'\t' || (u >= 0x20 && u < 0x7F))
        return 1;
    // CJK punctuation, full-width signs and digits, dashes and quotation marks
    if ((u >= 0x3000 && u <= 0x303F) || (u >= 0xFF01 && u <= 0xFF5E) || (u >= 0x2010 && u <= 0x2027))
        return 1;
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
        return -1;
    return 0;
}

} // namespace

bool looksScrambled(const QString& text, quint8 key)
{
    qint64 asItIs = 0;
    qint64 unscrambled = 0;
    for (const QChar c : text) {
        asItIs += plainness(c.unicode());
        unscrambled += plainness(char16_t(c.unicode() ^ key));
    }
    return unscrambled > asItIs;
}

quint8 scrambleKeyFromSetting(const QString& stored)
{
    const long long value = readNumber(stored);
    if (value <= 0 || value > 255)
        return DefaultScrambleKey;
    return quint8(value);
}

QString scrambleDoneMessage()
{
    return QStringLiteral("转换完毕，在乱码时保存可彻底加密您的日记！任何非登录用户再也无法打开。");
}

} // namespace quillora
