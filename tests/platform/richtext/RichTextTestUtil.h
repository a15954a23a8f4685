#pragma once
// Shared by the rich-text tests: documents built in code and a comparison of two bodies that
// looks at every character's attributes, each paragraph's alignment, picture pixels and files.
#include "platform/richtext/PictureData.h"
#include "platform/richtext/RichTextFormats.h"
#include "platform/richtext/TextPositionMap.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace quillora::test {

// A small picture with a gradient, so that every pixel matters.
inline QImage samplePicture(int w, int h, int seed = 0)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 13 + seed * 3) % 256, (x * y + seed) % 256));
    return image;
}

inline QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// One run of equal characters as a reader of the body sees it.
struct Run
{
    QString text;
    CharAttributes attributes;
    QString object; // "picture kind WxH" or "file NAME"
    QImage pixels;  // decoded picture
    QByteArray fileBytes;

    bool sameLookAs(const Run& o) const
    {
        return attributes == o.attributes && object.isEmpty() && o.object.isEmpty();
    }
};

struct Body
{
    QString text;
    QList<int> alignments; // per paragraph, Qt flags
    QList<Run> runs;
};

inline Body describe(const QTextDocument& doc)
{
    Body body;
    body.text = TextPositionMap(doc.toRawText()).text();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        body.alignments << int(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat format = f.charFormat();
            const CharAttributes a = effectiveAttributes(format, doc.defaultFont());
            if (isPicture(format) || isEmbeddedFile(format)) {
                for (int i = 0; i < f.length(); ++i) {
                    Run r{QString(QChar::ObjectReplacementCharacter), a, {}, {}, {}};
                    if (isPicture(format)) {
                        const QSizeF s = pictureDisplaySize(format);
                        r.object = QStringLiteral("picture %1 %2x%3")
                                       .arg(format.stringProperty(RichObject::PictureKind))
                                       .arg(s.width())
                                       .arg(s.height());
                        r.pixels = PictureData::decode(format.property(RichObject::Bytes).toByteArray())
                                       .convertToFormat(QImage::Format_ARGB32);
                    } else {
                        r.object = QStringLiteral("file ") + format.stringProperty(RichObject::FileName);
                        r.fileBytes = format.property(RichObject::Bytes).toByteArray();
                    }
                    body.runs << r;
                }
                continue;
            }
            Run r{f.text(), a, {}, {}, {}};
            if (!body.runs.isEmpty() && body.runs.last().sameLookAs(r))
                body.runs.last().text += r.text;
            else
                body.runs << r;
        }
        // Runs do not cross paragraphs, so that a change at a break shows.
        body.runs << Run{QStringLiteral("\n"), {}, QStringLiteral("break"), {}, {}};
    }
    return body;
}

// Empty when equal, else the first difference.
inline QString firstDifference(const Body& a, const Body& b)
{
    if (a.text != b.text) {
        qsizetype i = 0;
        while (i < a.text.size() && i < b.text.size() && a.text[i] == b.text[i])
            ++i;
        return QStringLiteral("text differs at %1 (lengths %2, %3)")
            .arg(i)
            .arg(a.text.size())
            .arg(b.text.size());
    }
    if (a.alignments != b.alignments)
        return QStringLiteral("paragraph alignment differs");
    if (a.runs.size() != b.runs.size())
        return QStringLiteral("run count %1 vs %2").arg(a.runs.size()).arg(b.runs.size());
    for (qsizetype i = 0; i < a.runs.size(); ++i) {
        const Run& x = a.runs[i];
        const Run& y = b.runs[i];
        if (x.text != y.text || !(x.attributes == y.attributes) || x.object != y.object ||
            x.pixels != y.pixels || x.fileBytes != y.fileBytes)
            return QStringLiteral("run %1 differs: '%2' %3 / '%4' %5")
                .arg(i)
                .arg(x.text.left(20), x.object, y.text.left(20), y.object);
    }
    return {};
}

} // namespace quillora::test
