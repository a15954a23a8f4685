// The template files 1.bmp, Doc1.doc and 1.xls, read back with small readers of our own.
#include <QFile>
#include <QTest>
#include <QtEndian>

class TemplatesTest : public QObject
{
    Q_OBJECT
private slots:
    void bitmapIsAWindowsBitmap();
    void workbookIsABiff8CompoundFile();
    void documentIsRichText();
};

// Reads a template from the directory named by QUILLORA_TEMPLATES_DIR. A missing or unreadable
// file gives an empty array, so each test fails on its first format check instead of crashing.
static QByteArray templateBytes(const char* name)
{
    QFile f(QStringLiteral(QUILLORA_TEMPLATES_DIR "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

static quint32 u32(const QByteArray& b, qsizetype at)
{
    // Reads little-endian. A field past the end gives 0xFFFFFFFF instead of reading out of bounds;
    // that value fails the comparisons below and, as a sector number, ends a chain.
    return at + 4 <= b.size() ? qFromLittleEndian<quint32>(b.constData() + at) : 0xFFFFFFFFu;
}
static quint16 u16(const QByteArray& b, qsizetype at)
{
    // Same bound check as u32, giving 0xFFFF for a read past the end.
    return at + 2 <= b.size() ? qFromLittleEndian<quint16>(b.constData() + at) : 0xFFFF;
}

void TemplatesTest::bitmapIsAWindowsBitmap()
{
    const QByteArray bmp = templateBytes("1.bmp");
    QVERIFY(bmp.startsWith("BM"));
    // The stored size must equal the real file length, so a truncated or padded file fails here.
    QCOMPARE(u32(bmp, 2), quint32(bmp.size()));
    const quint32 pixels = u32(bmp, 10);
    QCOMPARE(u32(bmp, 14), 40u); // BITMAPINFOHEADER
    const qint32 width = qint32(u32(bmp, 18)), height = qint32(u32(bmp, 22));
    QVERIFY(width > 0 && height > 0);
    // One plane and 24 bits per pixel, three bytes each, which the stride below assumes.
    QCOMPARE(u16(bmp, 26), quint16(1));
    QCOMPARE(u16(bmp, 28), quint16(24));
    QCOMPARE(u32(bmp, 30), 0u); // uncompressed
    // Each row is padded to a multiple of four bytes: a width of 5 gives 15 bytes, and (15 + 3) &
    // ~3 = 16.
    const quint32 stride = (quint32(width) * 3 + 3) & ~3u;
    // The pixel rows, starting at the stored offset, end exactly at the end of the file.
    QCOMPARE(quint32(bmp.size()), pixels + stride * quint32(height));
}

// A compound-file reader just big enough for the check: FAT from the header's DIFAT, the directory,
// and the chain of a regular-sector stream.
struct CompoundReader
{
    QByteArray file;
    QList<quint32> fat;
    QString error;

    // Sector n starts after the 512-byte header; mid returns fewer bytes for a sector past the
    // end.
    QByteArray sector(quint32 n) const { return file.mid(512 + qsizetype(n) * 512, 512); }
    // Follows the FAT from start, appending each sector. A size of -1 returns the whole chain
    // untrimmed, as the directory has no stored size.
    QByteArray chain(quint32 start, qsizetype size)
    {
        QByteArray data;
        quint32 s = start;
        // Stops at any value from 0xFFFFFFFA up. The guard allows at most one step per FAT entry,
        // so a cyclic FAT cannot loop forever.
        for (int guard = 0; s < 0xFFFFFFFA && guard < fat.size(); ++guard) {
            data += sector(s);
            s = fat.value(s, 0xFFFFFFFE);
        }
        // Only 0xFFFFFFFE counts as a proper end of the chain.
        if (s != 0xFFFFFFFE)
            error = QStringLiteral("broken chain");
        // The chain must cover the stream and leave less than a full sector over: for size 5000,
        // 10 sectors (5120 bytes) pass, while 11 sectors (5632 bytes) leave 632 and fail.
        if (size >= 0 && (data.size() < size || data.size() - size >= 512))
            error = QStringLiteral("chain of %1 bytes for a stream of %2").arg(data.size()).arg(size);
        return size >= 0 ? data.left(size) : data;
    }
    bool open(const QByteArray& bytes)
    {
        file = bytes;
        // Requires the signature, the byte-order field 0xFFFE, a sector shift of 9 (2^9 = 512, the
        // size sector() assumes), major version 3, and whole sectors after the header.
        if (!file.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")) || u16(file, 28) != 0xFFFE ||
            u16(file, 30) != 9 || u16(file, 26) != 3 || (file.size() - 512) % 512 != 0)
            return false;
        const quint32 fatSectors = u32(file, 44);
        // Reads only the 109 FAT sector numbers held in the header; each 512-byte FAT sector holds
        // 128 four-byte entries.
        for (quint32 i = 0; i < fatSectors && i < 109; ++i) {
            const QByteArray s = sector(u32(file, 76 + 4 * i));
            for (int k = 0; k < 128; ++k)
                fat << u32(s, 4 * k);
        }
        return !fat.isEmpty();
    }
    // (name, type, start, size) of each used directory entry
    struct Entry
    {
        QString name;
        int type;
        quint32 left, right, child, start, size;
    };
    QList<Entry> directory()
    {
        const QByteArray dir = chain(u32(file, 48), -1);
        QList<Entry> entries;
        for (qsizetype at = 0; at + 128 <= dir.size(); at += 128) {
            const int nameBytes = u16(dir, at + 64);
            const int type = quint8(dir[at + 66]);
            QString name;
            // The stored length counts bytes including a two-byte terminator. "Root Entry" stores
            // 22, and the loop reads its 10 UTF-16 units.
            for (int i = 0; i + 2 < nameBytes; i += 2)
                name += QChar(u16(dir, at + i));
            entries.append({name, type, u32(dir, at + 68), u32(dir, at + 72), u32(dir, at + 76),
                            u32(dir, at + 116), u32(dir, at + 120)});
        }
        return entries;
    }
};

void TemplatesTest::workbookIsABiff8CompoundFile()
{
    CompoundReader cf;
    QVERIFY(cf.open(templateBytes("1.xls")));
    const QList<CompoundReader::Entry> dir = cf.directory();
    QVERIFY(cf.error.isEmpty());
    QVERIFY(!dir.isEmpty());
    QCOMPARE(dir[0].name, QStringLiteral("Root Entry"));
    QCOMPARE(dir[0].type, 5);
    // The root's tree leads to the Workbook stream.
    QVERIFY(dir[0].child < quint32(dir.size()));
    // The index comes from the root's child field, and the check above keeps it inside the list.
    const CompoundReader::Entry& book = dir[int(dir[0].child)];
    QCOMPARE(book.name, QStringLiteral("Workbook"));
    QCOMPARE(book.type, 2);
    QVERIFY(book.size >= 4096); // in regular sectors, not the mini stream
    // Truncated to the stored size, so sector padding beyond it never reaches the record walk.
    const QByteArray stream = cf.chain(book.start, book.size);
    QVERIFY2(cf.error.isEmpty(), qPrintable(cf.error));

    // BIFF8 records: globals from BOF (workbook) to EOF, with a sheet entry pointing at the sheet's BOF.
    auto recordAt = [&](qsizetype at) { return std::pair{u16(stream, at), u16(stream, at + 2)}; };
    QCOMPARE(recordAt(0).first, quint16(0x0809));
    QCOMPARE(u16(stream, 4), quint16(0x0600));
    QCOMPARE(u16(stream, 6), quint16(0x0005));
    qsizetype at = 0;
    quint32 sheetAt = 0;
    int fonts = 0, formats = 0;
    // Each record is a type and a length, then length data bytes. The walk ends just past the EOF
    // record of the globals.
    while (true) {
        const auto [type, length] = recordAt(at);
        QVERIFY(length <= 8224 && at + 4 + length <= stream.size());
        // The first four data bytes of the sheet entry are the stream offset of the sheet's BOF.
        if (type == 0x0085)
            sheetAt = u32(stream, at + 4);
        fonts += type == 0x0031;
        formats += type == 0x00E0;
        at += 4 + length;
        if (type == 0x000A)
            break;
    }
    QVERIFY(fonts >= 4);
    QVERIFY(formats >= 16);
    QCOMPARE(qsizetype(sheetAt), at); // the sheet follows the globals
    QCOMPARE(recordAt(at).first, quint16(0x0809));
    QCOMPARE(u16(stream, at + 6), quint16(0x0010)); // worksheet
    bool window2 = false;
    // Walks from the sheet's BOF to its EOF, noting whether a 0x023E record appears.
    while (true) {
        const auto [type, length] = recordAt(at);
        QVERIFY(length <= 8224 && at + 4 + length <= stream.size());
        window2 = window2 || type == 0x023E;
        at += 4 + length;
        if (type == 0x000A)
            break;
    }
    QVERIFY(window2);
    QVERIFY(stream.mid(at).count('\0') == stream.size() - at); // only padding after the last record
}

void TemplatesTest::documentIsRichText()
{
    const QByteArray doc = templateBytes("Doc1.doc");
    QVERIFY(doc.startsWith("{\\rtf1"));
    QVERIFY(doc.contains("\\ansicpg936"));
    int depth = 0;
    qsizetype closedAt = -1;
    for (qsizetype i = 0; i < doc.size(); ++i) {
        // Skipping the character after a backslash keeps the escaped braces \{ and \} out of the
        // depth count.
        if (doc[i] == '\\') {
            ++i; // an escaped character or the first letter of a control word
            continue;
        }
        depth += doc[i] == '{';
        depth -= doc[i] == '}';
        // A closing brace with no open group fails at once.
        QVERIFY(depth >= 0);
        if (depth == 0 && closedAt < 0 && doc[i] == '}')
            closedAt = i;
    }
    QCOMPARE(depth, 0);
    // If no group ever closed, closedAt stays -1 and the whole file is compared, which fails.
    QCOMPARE(doc.mid(closedAt + 1).trimmed(), QByteArray()); // one group, nothing after it
}

QTEST_GUILESS_MAIN(TemplatesTest)
#include "tst_templates.moc"
