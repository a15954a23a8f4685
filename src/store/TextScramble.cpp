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
