/*
 * Reads the six data files compiled in as resources and turns them into entry lists with
 * dataLines. PhraseLibrary keeps each comment list at slot int(list) - 1 and splits every sentence
 * line into two parallel lists, English and Chinese, of equal length, which mixedSentences relies
 * on. Comment indices start at 1 and are shifted down by one to reach the list.
 */
#include "library/PhraseLibrary.h"

#include <QFile>
#include <QtGlobal>

namespace quillora {

const char* commentFile(CommentList list)
{
    switch (list) {
    case CommentList::Kindergarten:
        return "kindergarten.txt";
    case CommentList::Primary:
        return "primary.txt";
    case CommentList::Junior:
        return "junior.txt";
    case CommentList::Senior:
        return "senior.txt";
    case CommentList::General:
        return "general.txt";
    }
    // Not reached for any of the five enum values.
    return "";
}

QString compiledInText(const QString& path)
{
    QFile f(path);
    // qFatal ends the program, so callers never see an empty text from a missing resource.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("The data file %s is not compiled into the program", qPrintable(path));
    return QString::fromUtf8(f.readAll());
}

static QString compiledInFile(const char* file)
{
    return compiledInText(QString::fromLatin1(PhraseResourceFolder) + QString::fromLatin1(file));
}

PhraseTexts PhraseTexts::compiledIn()
{
    PhraseTexts texts;
    for (CommentList list : AllCommentLists)
        texts.comments[int(list) - 1] = compiledInFile(commentFile(list));
    texts.sentences = compiledInFile(SentenceFile);
    return texts;
}

QStringList dataLines(const QString& text)
{
    // split always gives at least one element, so last() is safe: "a\nb\n" gives "a", "b", "", and
    // the trailing empty is dropped; an empty text gives no entries.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        // Only the '\r' of a CRLF end is removed, so other trailing spaces stay.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

PhraseLibrary::PhraseLibrary(const PhraseTexts& texts)
{
    for (CommentList list : AllCommentLists)
        m_comments[slot(list)] = dataLines(texts.comments[slot(list)]);
    const QStringList pairs = dataLines(texts.sentences);
    m_english.reserve(pairs.size());
    m_chinese.reserve(pairs.size());
    for (const QString& pair : pairs) {
        // Only the first tab splits: "Hi\tA\tB" gives English "Hi" and Chinese "A\tB".
        const qsizetype tab = pair.indexOf(QLatin1Char('\t'));
        m_english.append(tab < 0 ? pair : pair.left(tab));
        m_chinese.append(tab < 0 ? QString() : pair.mid(tab + 1));
    }
}

int PhraseLibrary::commentCount(CommentList list) const
{
    return int(comments(list).size());
}

QString PhraseLibrary::comment(CommentList list, int index) const
{
    // Index 0 becomes value(-1), which QStringList::value answers with an empty string, as it does
    // past the end.
    return comments(list).value(index - 1);
}

QStringList PhraseLibrary::comments(CommentList list, int first, int last) const
{
    // With 10 comments, 0..20 becomes 1..10, which is mid(0, 10); 12..15 becomes 12..10 and gives
    // an empty list.
    first = qMax(first, 1);
    last = qMin(last, commentCount(list));
    if (first > last)
        return {};
    return comments(list).mid(first - 1, last - first + 1);
}

QStringList PhraseLibrary::mixedSentences() const
{
    QStringList mixed;
    mixed.reserve(m_english.size() * 2);
    for (qsizetype i = 0; i < m_english.size(); ++i)
        mixed << m_english[i] << m_chinese[i];
    return mixed;
}

} // namespace quillora
