#include "platform/Twips.h"
#include "platform/richtext/RtfReaderParts.h"

#include "platform/richtext/PictureData.h"
#include "platform/richtext/RichTextFormats.h"

// Pictures (\pict) and embedded files (\object), and the shapes of the background: where they start,
// what their words say about them, and how they enter the document once their group closes.

namespace quillora::rtf {

namespace {

constexpr double MinPictureSide = 1;
constexpr double MaxPictureSide = 16384;

} // namespace

// ---- actions: destinations ----

void Reader::picture()
{
    GroupState& s = state();
    // A picture straight in the object group is not its result; a picture outside the text is
    // passed over.
    if (!isTextFlow(s.dest)) {
        enterDestination(Dest::Skip);
        return;
    }
    if (!enterDestination(Dest::Picture))
        return;
    m_pictures.push_back(PictureBuilder{});
    s.picture = int(m_pictures.size() - 1);
}

void Reader::object()
{
    GroupState& s = state();
    const Dest where = s.dest;
    if (!isTextFlow(where)) {
        enterDestination(Dest::Skip);
        return;
    }
    if (!enterDestination(Dest::Object))
        return;
    m_objects.push_back(ObjectBuilder{});
    m_objects.back().flow = where;
    s.object = int(m_objects.size() - 1);
}

void Reader::objectPart(Dest dest)
{
    enterDestination(state().dest == Dest::Object ? dest : Dest::Skip);
}

// The stand-in picture of an object: shown only when the object could not be read as a file.
void Reader::objectResult()
{
    GroupState& s = state();
    if (s.dest != Dest::Object) {
        enterDestination(Dest::Skip);
        return;
    }
    const ObjectBuilder& o = m_objects[s.object];
    enterDestination(o.file ? Dest::Skip : o.flow);
}

void Reader::background()
{
    enterDestination(state().dest == Dest::Body ? Dest::Background : Dest::Skip);
}

// A drawing in the text shows only its result (\shprslt); in the background its properties
// give the colour.
void Reader::shape(ShapePart part)
{
    const Dest dest = state().dest;
    if (dest == Dest::Background)
        return;
    if (!isTextFlow(dest) || part != ShapePart::Drawing)
        enterDestination(Dest::Skip);
}

void Reader::shapeProperty(Dest dest)
{
    if (state().dest != Dest::Background) {
        enterDestination(Dest::Skip);
        return;
    }
    if (!enterDestination(dest))
        return;
    if (dest == Dest::ShapeName)
        m_shapeName.clear();
    else
        m_shapeValue.clear();
}

// ---- actions: pictures ----

namespace {

// The control word of a picture format, written back with the picture when the format is one we
// keep as it came.
QString pictureKindWord(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Png:
        return QStringLiteral("pngblip");
    case PictureKind::Jpeg:
        return QStringLiteral("jpegblip");
    case PictureKind::DeviceIndependentBitmap:
        return QStringLiteral("dibitmap");
    case PictureKind::WindowsMetafile:
        return QStringLiteral("wmetafile");
    case PictureKind::EnhancedMetafile:
        return QStringLiteral("emfblip");
    case PictureKind::MacPict:
        return QStringLiteral("macpict");
    case PictureKind::Os2Metafile:
        return QStringLiteral("pmmetafile");
    case PictureKind::WindowsBitmap:
        return QStringLiteral("wbitmap");
    case PictureKind::Unknown:
        break;
    }
    return QString();
}

} // namespace

void Reader::pictureKind(PictureKind kind)
{
    if (state().dest != Dest::Picture)
        return;
    PictureBuilder& p = m_pictures[state().picture];
    p.kind = kind;
    p.kindWord = pictureKindWord(kind);
}

// The formats whose word carries a number (\wmetafile8): it is kept with the word.
void Reader::pictureKindValue(const Tok& t, PictureKind kind)
{
    if (state().dest != Dest::Picture)
        return;
    pictureKind(kind);
    if (t.hasParameter)
        m_pictures[state().picture].kindWord += QString::number(t.parameter);
}

void Reader::pictureSize(const Tok& t, PictureSize which)
{
    if (state().dest != Dest::Picture)
        return;
    PictureBuilder& p = m_pictures[state().picture];
    int* const fields[] = {&p.picw, &p.pich, &p.goalw, &p.goalh, &p.scalex, &p.scaley}; // PictureSize order
    *fields[int(which)] = t.parameter;
}

// ---- pictures and objects ----

void Reader::finishPicture(PictureBuilder& p, Dest where)
{
    // A picture is shown where its group sits: in the text, or as the result of an object that
    // could not be read as a file.
    if (!isTextFlow(where) || p.bytes.isEmpty() || m_cutShort) {
        p.bytes.clear();
        return;
    }
    QByteArray bytes = std::move(p.bytes);
    QString kind;
    switch (p.kind) {
    case PictureKind::Png:
        kind = QStringLiteral("png");
        break;
    case PictureKind::Jpeg:
        kind = QStringLiteral("jpeg");
        break;
    case PictureKind::DeviceIndependentBitmap:
        if (auto png = PictureData::dibToPng(bytes)) {
            bytes = *png;
            kind = QStringLiteral("png");
        } else {
            kind = QStringLiteral("dibitmap0");
        }
        break;
    case PictureKind::Unknown:
        break;
    default:
        kind = p.kindWord;
        break;
    }
    QSize natural;
    if (kind.isEmpty() || kind == QLatin1String("png") || kind == QLatin1String("jpeg")) {
        const QString sniffed = PictureData::sniffKind(bytes);
        if (!sniffed.isEmpty())
            kind = sniffed;
        else if (kind.isEmpty())
            return; // nothing we could show or write back
        natural = PictureData::naturalSize(bytes);
    }
    const bool bitmap = kind == QLatin1String("png") || kind == QLatin1String("jpeg");
    double w = 0;
    double h = 0;
    if (p.goalw > 0 && p.goalh > 0) {
        w = p.goalw / double(TwipsPerPixel);
        h = p.goalh / double(TwipsPerPixel);
    } else if (bitmap && natural.isValid()) {
        w = natural.width();
        h = natural.height();
    } else if (p.picw > 0 && p.pich > 0) {
        // Metafile extents are in hundredths of a millimetre.
        w = bitmap ? p.picw : p.picw * 96.0 / 2540.0;
        h = bitmap ? p.pich : p.pich * 96.0 / 2540.0;
    } else {
        w = h = 32;
    }
    w = qBound(MinPictureSide, w * qBound(1, p.scalex, 10000) / 100.0, MaxPictureSide);
    h = qBound(MinPictureSide, h * qBound(1, p.scaley, 10000) / 100.0, MaxPictureSide);
    QTextCharFormat f = pictureFormat(charFormat(m_stack.back().chars), bytes, kind, QSizeF(w, h));
    if (!bitmap) {
        f.setProperty(RichObject::MetaWidth, p.picw);
        f.setProperty(RichObject::MetaHeight, p.pich);
    }
    insertSpecial(flowOf(where), QString(QChar::ObjectReplacementCharacter), f);
}

void Reader::finishObject(ObjectBuilder& o)
{
    if (!o.file || m_stack.empty() || !isTextFlow(m_stack.back().dest) || m_cutShort)
        return;
    const QString name = o.fileName.isEmpty() ? o.file->name : o.fileName;
    insertSpecial(flowOf(m_stack.back().dest), QString(QChar::ObjectReplacementCharacter),
                  embeddedFileFormat(charFormat(m_stack.back().chars), name, o.file->bytes));
    o.file.reset();
}

} // namespace quillora::rtf
