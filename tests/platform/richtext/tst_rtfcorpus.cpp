// The reader against RTF that others wrote: every file of the peer corpus (../shared/rtf-corpus,
// beside the project folder) is read as quillora-doc reads it, and its text is compared with
// LibreOffice's text of the same file after folding blank space. Each file must read without
// failing and give the reference text, or be listed in corpus_departures.tsv with its reason.
#include "platform/richtext/DocumentHtml.h"
#include "platform/richtext/RtfReader.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextDocument>

#include <map>

using namespace quillora;

namespace {

struct Departure
{
    QString kind; // "departs" or "damaged"
    QString reason;
};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The comparison of the corpus' compare script: byte order mark, object characters and the
// body's internal marks dropped, no-break spaces as spaces, every run of blank space (as Python
// sees it) folded into one space, and the ends trimmed.
QString fold(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool blank = false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0xFEFF || u == 0xFFFC || u == 0xFDD0 || u == 0xFDD1)
            continue;
        if (c.isSpace() || (u >= 0x1C && u <= 0x1F)) {
            blank = true;
            continue;
        }
        if (blank && !out.isEmpty())
            out += QLatin1Char(' ');
        blank = false;
        out += c;
    }
    return out;
}

std::map<QString, Departure> departures()
{
    std::map<QString, Departure> list;
    const QString table = QString::fromUtf8(readAll(QStringLiteral(QUILLORA_CORPUS_DEPARTURES)));
    for (const QString& line : table.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 3)
            list[fields[0]] = {fields[1], fields[2]};
        else
            list[line] = {QString(), QString()}; // reported as a bad line below
    }
    return list;
}

} // namespace

class RtfCorpusTest : public QObject
{
    Q_OBJECT

private slots:
    void everyFileReadsAsTheReferenceOrIsListed();
};

void RtfCorpusTest::everyFileReadsAsTheReferenceOrIsListed()
{
    const QDir corpus(QStringLiteral(QUILLORA_RTF_CORPUS));
    if (!corpus.exists(QStringLiteral("files")))
        QSKIP(qPrintable(QStringLiteral("the peer RTF corpus is not there (looked for %1/files): "
                                        "nothing to compare with")
                             .arg(corpus.absolutePath())));
    const QStringList files = QDir(corpus.filePath(QStringLiteral("files")))
                                  .entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
    QVERIFY2(files.size() >= 100, "the corpus folder holds fewer files than it should");

    const std::map<QString, Departure> listed = departures();
    QVERIFY2(!listed.empty(), "the table of departures is missing or empty");
    QStringList problems;
    int identical = 0;
    for (const auto& [file, departure] : listed) {
        if (departure.kind != QLatin1String("departs") && departure.kind != QLatin1String("damaged"))
            problems << QStringLiteral("%1: bad line in the table of departures").arg(file);
        else if (departure.reason.trimmed().isEmpty())
            problems << QStringLiteral("%1: listed without a reason").arg(file);
        else if (!files.contains(file))
            problems << QStringLiteral("%1: listed but not in the corpus").arg(file);
    }

    for (const QString& file : files) {
        const QByteArray bytes = readAll(corpus.filePath(QStringLiteral("files/") + file));
        QTextDocument doc;
        const RtfReadResult result = readRtf(bytes, &doc);
        if (!result.ok) {
            problems << QStringLiteral("%1: not read (%2)").arg(file, result.error);
            continue;
        }
        const QString ours = fold(documentToPlainText(&doc));
        const auto entry = listed.find(file);
        if (entry != listed.end() && entry->second.kind == QLatin1String("damaged")) {
            // A broken file is mended and its text kept.
            if (!result.repaired || ours.isEmpty())
                problems << QStringLiteral("%1: damaged, but %2")
                                .arg(file, result.repaired ? QStringLiteral("no text was read")
                                                           : QStringLiteral("not marked as mended"));
        }
        const QString referencePath =
            corpus.filePath(QStringLiteral("reference/") + file.chopped(4) + QStringLiteral(".txt"));
        const bool hasReference = QFile::exists(referencePath);
        const bool same = hasReference && ours == fold(QString::fromUtf8(readAll(referencePath)));
        identical += same;
        if (same && entry != listed.end())
            problems << QStringLiteral("%1: now gives the reference text; take it off the table").arg(file);
        else if (!same && entry == listed.end())
            problems << QStringLiteral("%1: %2 and not in the table of departures")
                            .arg(file, hasReference ? QStringLiteral("differs from the reference")
                                                    : QStringLiteral("has no reference"));
    }
    qInfo("%d of %lld files give LibreOffice's text, %zu are listed", identical, qlonglong(files.size()),
          listed.size());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(RtfCorpusTest)
#include "tst_rtfcorpus.moc"
