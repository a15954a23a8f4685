// The senior-secondary and general report comments of the phrase library, read straight from the
// source tree: file encoding and layout, entry count, uniqueness, length and the form of each comment.
#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QTest>

class PhraseDataUpperTest : public QObject
{
    Q_OBJECT
private slots:
    void fileIsCleanUtf8Lines_data() { commentFiles(); }
    void fileIsCleanUtf8Lines();
    void entriesAreDistinctAndFit_data() { commentFiles(); }
    void entriesAreDistinctAndFit();
    void entriesAreChineseSentencesToThePupil_data() { commentFiles(); }
    void entriesAreChineseSentencesToThePupil();

private:
    static void commentFiles();
};

// Each list, how many entries the library indexes, and the share of entries that speak to the pupil as 你.
void PhraseDataUpperTest::commentFiles()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("minShareToPupil");
    QTest::newRow("senior") << QStringLiteral("senior.txt") << 297 << 0.8;
    QTest::newRow("general") << QStringLiteral("general.txt") << 669 << 0.9;
}

static QByteArray phraseBytes(const QString& file)
{
    QFile f(QStringLiteral(QUILLORA_SOURCE_DIR "/assets/phrases/") + file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The entries of a file that has already passed the layout check: one per LF-terminated line.
static QStringList phraseEntries(const QString& file)
{
    QString text = QString::fromUtf8(phraseBytes(file));
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

static qsizetype codePoints(const QString& s)
{
    return s.toUcs4().size();
}

// Edit distance, giving up (returning limit + 1) as soon as it must exceed limit.
static int editDistance(const QList<uint>& a, const QList<uint>& b, int limit)
{
    if (qAbs(a.size() - b.size()) > limit)
        return limit + 1;
    QList<int> prev(b.size() + 1), cur(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        prev[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        cur[0] = int(i);
        int rowMin = cur[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            cur[j] = qMin(qMin(prev[j] + 1, cur[j - 1] + 1), prev[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1));
            rowMin = qMin(rowMin, cur[j]);
        }
        if (rowMin > limit)
            return limit + 1;
        std::swap(prev, cur);
    }
    return prev[b.size()];
}

void PhraseDataUpperTest::fileIsCleanUtf8Lines()
{
    QFETCH(QString, file);
    const QByteArray bytes = phraseBytes(file);
    QVERIFY2(!bytes.isEmpty(), qPrintable(file + QStringLiteral(" is missing or empty")));
    QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), "byte-order mark at the start");

    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(bytes);
    QVERIFY2(!decode.hasError(), "not valid UTF-8");

    QVERIFY2(!bytes.contains('\r'), "CR line ends");
    QVERIFY2(bytes.endsWith('\n'), "last line lacks its LF");
    QVERIFY2(!bytes.endsWith("\n\n"), "trailing blank line");
    QVERIFY2(!bytes.startsWith('\n') && !bytes.contains("\n\n"), "blank line inside the file");
    QVERIFY(!text.contains(QChar::ReplacementCharacter));
}

void PhraseDataUpperTest::entriesAreDistinctAndFit()
{
    QFETCH(QString, file);
    QFETCH(int, count);
    const QStringList entries = phraseEntries(file);
    QCOMPARE(entries.size(), count);

    QHash<QString, int> firstLine;
    QList<QList<uint>> points;
    for (int i = 0; i < entries.size(); ++i) {
        const QString& e = entries[i];
        const QString where = file + u':' + QString::number(i + 1) + u' ' + e;
        QVERIFY2(!e.trimmed().isEmpty(), qPrintable(where));
        QVERIFY2(e == e.trimmed(), qPrintable(QStringLiteral("spaces around ") + where));
        QVERIFY2(codePoints(e) <= 120, qPrintable(QStringLiteral("longer than 120: ") + where));
        for (QChar c : e)
            QVERIFY2(c != u'\t' && c != u'\r' && c != u'\n' && c != QChar::LineSeparator &&
                         c != QChar::ParagraphSeparator,
                     qPrintable(QStringLiteral("tab or line break in ") + where));
        // The message is built before the check runs, so it must not read an end iterator.
        const int earlier = firstLine.value(e, -1);
        QVERIFY2(earlier < 0,
                 qPrintable(where + QStringLiteral(" repeats line ") + QString::number(earlier + 1)));
        firstLine.insert(e, i);
        points.append(e.toUcs4());
    }

    // Two comments one character apart read as the same comment in the list.
    for (qsizetype i = 0; i < points.size(); ++i)
        for (qsizetype j = i + 1; j < points.size(); ++j)
            QVERIFY2(editDistance(points[i], points[j], 1) > 1,
                     qPrintable(QStringLiteral("near-duplicates: ") + entries[i] + QStringLiteral(" / ") +
                                entries[j]));
}

void PhraseDataUpperTest::entriesAreChineseSentencesToThePupil()
{
    QFETCH(QString, file);
    QFETCH(double, minShareToPupil);
    const QStringList entries = phraseEntries(file);
    QVERIFY(!entries.isEmpty());

    int toPupil = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const QString& e = entries[i];
        const QString where = file + u':' + QString::number(i + 1) + u' ' + e;
        // Chinese text with full-width punctuation throughout: an ASCII comma, stop or letter is a slip.
        bool hanzi = false;
        for (QChar c : e) {
            QVERIFY2(c.unicode() >= 0x80, qPrintable(QStringLiteral("ASCII character in ") + where));
            hanzi = hanzi || (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF);
        }
        QVERIFY2(hanzi, qPrintable(QStringLiteral("no Chinese text: ") + where));
        // A complete sentence: it ends on a full stop, exclamation or question mark.
        QVERIFY2(e.endsWith(u'。') || e.endsWith(u'！') || e.endsWith(u'？'),
                 qPrintable(QStringLiteral("unfinished sentence: ") + where));
        // Quotation marks come in pairs.
        QVERIFY2(e.count(u'“') == e.count(u'”'), qPrintable(QStringLiteral("unpaired quotes: ") + where));
        if (e.contains(u'你'))
            ++toPupil;
    }
    QVERIFY2(
        toPupil >= minShareToPupil * entries.size(),
        qPrintable(
            QStringLiteral("only %1 of %2 comments speak to the pupil").arg(toPupil).arg(entries.size())));
}

QTEST_GUILESS_MAIN(PhraseDataUpperTest)
#include "tst_phrasedata_upper.moc"
