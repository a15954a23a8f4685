#include "store/NamesFile.h"
#include "store/Categories.h"
#include "store/TextFile.h"
#include "store/TextUtil.h"

#include <QFileInfo>

namespace quillora {

CategoryNames CategoryNames::defaults()
{
    CategoryNames n;
    n.names = defaultCategoryNames();
    return n;
}

NamesFileContent readNamesFile(const QString& path)
{
    NamesFileContent content;
    // A file that does not exist is reported apart from one that cannot be read: missing is set
    // only here, and ok stays false in both cases.
    if (!QFileInfo::exists(path)) {
        content.missing = true;
        content.error = QStringLiteral("“%1”不存在").arg(path);
        return content;
    }
    const TextFileResult read = readTextFile(path);
    if (!read.ok) {
        content.error = read.error;
        return content;
    }
    content.ok = true;
    content.text = read.text;
    content.skinCode = TB_GetLine(read.text, 0);
    content.buttonScheme = int(readNumber(TB_GetLine(read.text, 1)));
    content.lines = lineCount(read.text);
    return content;
}

QString knownSkinCode(const QString& code)
{
    // Only two ASCII-style digits count. For example "07" is kept, while "7", "17", "00" and "a1"
    // all give "01".
    const bool twoDigits = code.size() == 2 && code[0].isDigit() && code[1].isDigit();
    const int n = twoDigits ? code.toInt() : 0;
    return n >= 1 && n <= 16 ? code : QStringLiteral("01");
}

int knownButtonScheme(int scheme)
{
    return scheme >= 0 && scheme <= 7 ? scheme : 0;
}

NamesFileAge namesFileAge(int lines)
{
    // For example 9 lines gives Old, 10 gives TenLines and 11 gives Current.
    if (lines < 10)
        return NamesFileAge::Old;
    if (lines > 10)
        return NamesFileAge::Current;
    return NamesFileAge::TenLines;
}

QStringList namesFromFile(const QString& text)
{
    QStringList names = defaultCategoryNames();
    const int lines = lineCount(text);
    for (int k = 0; k < CategoryCount; ++k) {
        if (k + 2 < lines)
            names[k] = TB_GetLine(text, k + 2);
    }
    return names;
}

QString namesUpgradeMessage()
{
    return QStringLiteral("您原来的设置文件为旧版本，现在软件将自动升级设置文件。") + CrLf +
           QStringLiteral("升级成功后不会再出现此提示，软件也具备了修改日记类型的功能。");
}

QString categoryNameLine(const QString& name)
{
    QString line;
    line.reserve(name.size());
    bool inBreak = false;
    for (const QChar c : name) {
        const QChar::Category kind = c.category();
        // The break set is CR, LF, tab, the Unicode line and paragraph separators, NEL (0x85),
        // vertical tab and form feed. inBreak folds a whole run into one blank, so "a\r\n\tb"
        // becomes "a b".
        const bool breaks = c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t') ||
                            kind == QChar::Separator_Line || kind == QChar::Separator_Paragraph ||
                            c == QChar(0x85) || c == QChar(0x0b) || c == QChar(0x0c);
        if (breaks) {
            if (!inBreak)
                line += QLatin1Char(' ');
            inBreak = true;
            continue;
        }
        inBreak = false;
        // This test comes after the break test because NEL, vertical tab and form feed are also
        // control characters; tested first, they would vanish instead of becoming a blank.
        if (kind != QChar::Other_Control)
            line += c;
    }
    return line.trimmed();
}

QString namesFileText(const CategoryNames& names, SchemeStyle style)
{
    QString text = names.skinCode + CrLf;
    if (style == SchemeStyle::LeadingZero)
        text += QLatin1Char('0');
    text += QString::number(names.buttonScheme) + CrLf;
    for (const QString& name : names.names)
        text += categoryNameLine(name) + CrLf;
    return text;
}

QString upgradedNamesFileText(const QString& skinCode, int buttonScheme)
{
    // Here the break comes before each name, so the text ends with the last default name and no
    // trailing break.
    QString text = skinCode + CrLf + QString::number(buttonScheme);
    for (const QString& name : defaultCategoryNames())
        text += CrLf + name;
    return text;
}

bool writeNamesFile(const QString& path, const QString& text, QString* error)
{
    const TextFileResult written = writeTextFile(path, text);
    // The reason is copied only on failure and only when a place for it was given.
    if (!written.ok && error)
        *error = written.error;
    return written.ok;
}

} // namespace quillora
