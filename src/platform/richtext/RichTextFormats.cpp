/*
 * Resolves what a character looks like and builds and takes apart the character formats that stand
 * for pictures and embedded files. effectiveAttributes fills a CharAttributes from the format's
 * own properties, falling back to the document font for each one left unset. The object formats
 * put their payload on a copy of a base format, and withoutObject takes it off again for the text
 * typed after the object.
 */
#include "platform/richtext/RichTextFormats.h"

#include <QFont>

namespace quillora {

CharAttributes effectiveAttributes(const QTextCharFormat& format, const QFont& documentFont)
{
    CharAttributes a;
    // The family list wins over the single FontFamily property, and an empty first family counts
    // as unset, so the document font is used only when neither names one.
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        a.fontName = families.first();
    else if (format.hasProperty(QTextFormat::FontFamily))
        a.fontName = format.stringProperty(QTextFormat::FontFamily);
    else
        a.fontName = documentFont.family();
    a.pointSize =
        format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : documentFont.pointSizeF();
    // Weights above Medium read as bold: DemiBold and heavier are bold, Medium itself is not.
    a.bold = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() > QFont::Medium
                                                         : documentFont.bold();
    a.italic = format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : documentFont.italic();
    a.underline = format.hasProperty(QTextFormat::TextUnderlineStyle) ? format.fontUnderline()
                                                                      : documentFont.underline();
    a.strikeOut =
        format.hasProperty(QTextFormat::FontStrikeOut) ? format.fontStrikeOut() : documentFont.strikeOut();
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript ||
        format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        a.vertical = format.verticalAlignment();
    // A brush with NoBrush counts as unset, which leaves color empty and so means the palette's
    // colour.
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
        a.color = format.foreground().color();
    return a;
}

bool isPicture(const QTextCharFormat& format)
{
    return format.objectType() == RichObject::PictureType;
}

bool isEmbeddedFile(const QTextCharFormat& format)
{
    return format.objectType() == RichObject::EmbeddedFileType;
}

QTextCharFormat pictureFormat(const QTextCharFormat& base, const QByteArray& bytes, const QString& kind,
                              QSizeF displaySize)
{
    QTextCharFormat f = base;
    f.setObjectType(RichObject::PictureType);
    f.setProperty(RichObject::Bytes, bytes);
    f.setProperty(RichObject::PictureKind, kind);
    f.setProperty(RichObject::DisplayWidth, displaySize.width());
    f.setProperty(RichObject::DisplayHeight, displaySize.height());
    return f;
}

QTextCharFormat embeddedFileFormat(const QTextCharFormat& base, const QString& fileName,
                                   const QByteArray& bytes)
{
    QTextCharFormat f = base;
    f.setObjectType(RichObject::EmbeddedFileType);
    f.setProperty(RichObject::Bytes, bytes);
    f.setProperty(RichObject::FileName, fileName);
    return f;
}

QSizeF pictureDisplaySize(const QTextCharFormat& format)
{
    return {format.doubleProperty(RichObject::DisplayWidth),
            format.doubleProperty(RichObject::DisplayHeight)};
}

QTextCharFormat withoutObject(const QTextCharFormat& format)
{
    QTextCharFormat f = format;
    // A footnote's number also loses its vertical alignment, so text typed after the number is not
    // raised.
    if (format.hasProperty(RichObject::FootnoteAnchor) || format.hasProperty(RichObject::FootnoteLabel)) {
        f.clearProperty(RichObject::FootnoteAnchor);
        f.clearProperty(RichObject::FootnoteLabel);
        f.clearProperty(QTextFormat::TextVerticalAlignment);
    }
    // A character that holds no object needs nothing more than the footnote clean-up.
    if (format.objectType() == QTextFormat::NoObject && !format.isImageFormat())
        return f;
    // Qt's own object and image properties go together with the RichObject payload, so no bytes or
    // sizes stay on the typing format.
    for (int property :
         {int(QTextFormat::ObjectType), int(QTextFormat::ObjectIndex), int(QTextFormat::ImageName),
          int(QTextFormat::ImageWidth), int(QTextFormat::ImageHeight), int(RichObject::Bytes),
          int(RichObject::PictureKind), int(RichObject::DisplayWidth), int(RichObject::DisplayHeight),
          int(RichObject::MetaWidth), int(RichObject::MetaHeight), int(RichObject::FileName)})
        f.clearProperty(property);
    return f;
}

} // namespace quillora
