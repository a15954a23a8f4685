#include "platform/richtext/RtfReaderParts.h"

// Lists: the list tables (\listtable, \listoverridetable) and the items of the body that belong to
// them, numbered as their level says (decimal, roman, letters, Chinese counting, circled …).

namespace quillora::rtf {

// ---- lists ----

void Reader::listTable(Dest dest)
{
    const Dest here = state().dest;
    if (dest == Dest::ListTable || dest == Dest::ListOverrideTable)
        enterDestination(here == Dest::Body ? dest : Dest::Skip);
    else
        enterDestination(here == Dest::ListTable && currentLevel() ? dest : Dest::Skip);
}

// \list, \listlevel and \listoverride open the parts of the tables.
void Reader::listGroup(ListPart which)
{
    listPart(which, 0);
}

void Reader::listValue(const Tok& t, ListPart which)
{
    listPart(which, t.parameter);
}

void Reader::listPart(ListPart which, int parameter)
{
    const Dest here = state().dest;
    if (here == Dest::ListOverrideTable) {
        if (which == ListPart::ListId)
            m_overrideListId = parameter;
        else if (which == ListPart::Override)
            m_overrideListId = 0; // a new override
        return;
    }
    if (here != Dest::ListTable)
        return;
    if (which == ListPart::List) {
        m_lists.emplace_back();
        return;
    }
    if (m_lists.empty())
        return;
    if (which == ListPart::Level) {
        m_lists.back().levels.emplace_back();
        return;
    }
    if (which == ListPart::ListId) {
        m_lists.back().id = parameter;
        m_listById[parameter] = m_lists.size() - 1;
        return;
    }
    ListLevel* level = currentLevel();
    if (!level)
        return;
    if (which == ListPart::LevelFormat)
        level->format = parameter;
    else if (which == ListPart::LevelStart)
        level->start = parameter;
    else if (which == ListPart::LevelFollow)
        level->follow = parameter;
}

void Reader::paragraphList(const Tok& t, ParagraphListPart which)
{
    GroupState& s = state();
    if (which == ParagraphListPart::ListOverride && s.dest == Dest::ListOverrideTable)
        m_listOfOverride[t.parameter] = m_overrideListId;
    else if (which == ParagraphListPart::ListOverride)
        s.listOverride = qMax(0, t.parameter);
    else
        s.listLevel = qBound(0, t.parameter, 8);
}

// The number a list item's paragraph brings itself (\listtext, or \pntext of older lists). It is
// written for readers that know no list tables: where the paragraph's list is in the table, the
// table's number stands instead, and this text only where the list is not.
void Reader::listTextPart()
{
    if (state().dest == Dest::Body)
        enterDestination(Dest::ListText);
    else
        textPart();
}

// The first content of a paragraph of the body: an item of a list counts, and gets the number
// its list's level gives, or the one it brought when its list is not in the table.
void Reader::startParagraphContent(Flow& f)
{
    f.contentInParagraph = true;
    if (&f != &m_body)
        return;
    std::optional<QString> label;
    if (state().listOverride > 0)
        label = listLabel(state().listOverride, state().listLevel);
    f.run += label ? *label : f.listText;
    f.listText.clear();
}

namespace {

QString roman(int n, bool upper)
{
    static const std::pair<int, const char*> parts[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
        {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    QString out;
    for (const auto& [value, letters] : parts) {
        while (n >= value && out.size() < 32) {
            out += QLatin1String(letters);
            n -= value;
        }
    }
    return upper ? out.toUpper() : out;
}

// Chinese counting numbers: 一 … 十 … 九十九, then digit by digit.
QString chineseCounting(int n)
{
    static const char16_t digits[] = u"〇一二三四五六七八九";
    if (n < 0)
        return QString::number(n);
    if (n < 10)
        return QString(QChar(digits[n]));
    if (n < 100) {
        QString out = n >= 20 ? QString(QChar(digits[n / 10])) : QString();
        out += QChar(u'十');
        if (n % 10)
            out += QChar(digits[n % 10]);
        return out;
    }
    QString out;
    for (QChar c : QString::number(n))
        out += QChar(digits[c.digitValue()]);
    return out;
}

// A number from a run of consecutive characters (①, ⑴, ⒈, ㈠ …), when it reaches that far.
QString fromSeries(int n, char16_t first, int count)
{
    return n >= 1 && n <= count ? QString(QChar(char16_t(first + n - 1))) : QString::number(n);
}

// A number as a list level's \levelnfc shows it.
QString formatNumber(int n, int format)
{
    static const char16_t stems[] = u"甲乙丙丁戊己庚辛壬癸";
    static const char16_t branches[] = u"子丑寅卯辰巳午未申酉戌亥";
    switch (format) {
    case 1:
    case 2:
        return n > 0 && n < 4000 ? roman(n, format == 1) : QString::number(n);
    case 3:
    case 4: {
        if (n <= 0 || n > 780)
            return QString::number(n);
        const QChar letter(char16_t((format == 3 ? 'A' : 'a') + (n - 1) % 26));
        return QString((n - 1) / 26 + 1, letter);
    }
    case 10: // ideographic numbers, in their Japanese, Chinese and Taiwanese forms alike
    case 11:
    case 16:
    case 17:
    case 33:
    case 34:
    case 37:
    case 38:
    case 39:
        return chineseCounting(n);
    case 14: // full-width digits
    case 19: {
        QString out;
        for (QChar c : QString::number(n))
            out += c.isDigit() ? QChar(char16_t(0xFF10 + c.digitValue())) : c;
        return out;
    }
    case 18: // circled
    case 28:
        return fromSeries(n, 0x2460, 20);
    case 26: // with a full stop: ⒈
        return fromSeries(n, 0x2488, 20);
    case 27: // in parentheses: ⑴
        return fromSeries(n, 0x2474, 20);
    case 29: // ideographic, in parentheses: ㈠
        return fromSeries(n, 0x3220, 10);
    case 30: // heavenly stems
        return n >= 1 && n <= 10 ? QString(QChar(stems[n - 1])) : QString::number(n);
    case 31: // earthly branches
        return n >= 1 && n <= 12 ? QString(QChar(branches[n - 1])) : QString::number(n);
    case 32: // the sixty-year cycle: 甲子, 乙丑 …
        return n >= 1 && n <= 60 ? QString(QChar(stems[(n - 1) % 10])) + QChar(branches[(n - 1) % 12])
                                 : QString::number(n);
    case 22:
        return n >= 0 && n < 10 ? QLatin1Char('0') + QString::number(n) : QString::number(n);
    case 23:
    case 255:
        return QString();
    default:
        return QString::number(n);
    }
}

// The bullets that \levelmarker names.
QString markerBullet(const QString& marker)
{
    static const std::pair<const char*, char16_t> names[] = {
        {"disc", 0x2022},   {"circle", 0x25E6}, {"square", 0x25AA}, {"diamond", 0x25C6},
        {"hyphen", 0x2043}, {"check", 0x2713},  {"box", 0x2610}};
    QString name = marker;
    name.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    name = name.trimmed();
    for (const auto& [n, c] : names)
        if (name == QLatin1String(n))
            return QString(QChar(c));
    return QString();
}

} // namespace

// The number of the next item of a list's level, from the list table; nothing when the table does
// not hold that list or level.
std::optional<QString> Reader::listLabel(int listOverride, int levelIndex)
{
    auto override = m_listOfOverride.find(listOverride);
    if (override == m_listOfOverride.end())
        return std::nullopt;
    auto found = m_listById.find(override->second);
    if (found == m_listById.end())
        return std::nullopt;
    const ListDefinition* list = &m_lists[found->second];
    if (levelIndex >= int(list->levels.size()))
        return std::nullopt;
    std::vector<int>& counters = m_listCounters[listOverride];
    counters.resize(9, INT_MIN);
    counters[levelIndex] =
        counters[levelIndex] == INT_MIN ? list->levels[levelIndex].start : counters[levelIndex] + 1;
    std::fill(counters.begin() + levelIndex + 1, counters.end(), INT_MIN);

    const ListLevel& level = list->levels[levelIndex];
    auto fontOf = m_fonts.find(level.font);
    const int codePage = fontOf != m_fonts.end() && fontOf->second.codePage() != 0 ? fontOf->second.codePage()
                                                                                   : m_documentCodePage;
    // The level text: its first unit is its length in characters; bytes are decoded in the level's
    // font (a double-byte code page gives one character for two bytes) and 0 to 8 are placeholders.
    QString decoded;
    QByteArray bytes;
    for (size_t i = 1; i < level.text.size(); ++i) {
        const ListLevel::Unit u = level.text[i];
        if (u.byte && u.value >= 9) {
            bytes.append(char(u.value));
            continue;
        }
        decoded += m_decoder.decode(codePage, bytes);
        bytes.clear();
        decoded += u.byte ? QChar(u.value) : QChar(RtfCodePage::mapSymbol(codePage, u.value));
    }
    decoded += m_decoder.decode(codePage, bytes);
    // A level text that does not start with its length (a byte) is not one.
    const qsizetype length = level.text.empty() || !level.text.front().byte
                                 ? 0
                                 : qMin(qsizetype(level.text.front().value), decoded.size());
    QString text;
    for (QChar c : QStringView(decoded).first(length)) {
        const int k = c.unicode();
        if (k >= 9) {
            text += c;
            continue;
        }
        if (level.format == 23 || level.format == 255 || k > levelIndex || k >= int(list->levels.size()))
            continue;
        const int n = counters[k] == INT_MIN ? list->levels[k].start : counters[k];
        text += formatNumber(n, list->levels[k].format);
    }
    if (level.format == 23) {
        const QString named = markerBullet(level.marker);
        if (!named.isEmpty())
            text = named;
        else if (text.trimmed().isEmpty() || text.trimmed() == QLatin1String("."))
            text = QString(QChar(0x2022));
    } else if (text.isEmpty() && level.format != 255) {
        text = formatNumber(counters[levelIndex], level.format) + QLatin1Char('.');
    }
    if (text.isEmpty())
        return text;
    return text + (level.follow == 1   ? QStringLiteral(" ")
                   : level.follow == 2 ? QString()
                                       : QStringLiteral("\t"));
}

} // namespace quillora::rtf
