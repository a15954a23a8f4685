/*
 * Adapts a rich-text control to the diary body. Queries go straight to the control's document.
 * Without a codec, saving and loading are left to the control as plain RTF; with one, the
 * control's RTF bytes are sealed on save and opened with the codec before the control loads them.
 */
#include "ui/window/RichTextBody.h"
#include "platform/AtomicFile.h"
#include "platform/NativeFiles.h"
#include "platform/richtext/DocumentFingerprint.h"
#include "platform/richtext/RichTextControl.h"
#include "store/AtRest.h"

#include <QFile>

#include <QTextDocument>

namespace quillora {

int RichTextBody::length() const
{
    return int(m_control.Text().size());
}

bool RichTextBody::isModified() const
{
    return m_control.document()->isModified();
}

void RichTextBody::setModified(bool modified)
{
    m_control.document()->setModified(modified);
}

QByteArray RichTextBody::fingerprint() const
{
    return documentFingerprint(*m_control.document());
}

bool RichTextBody::saveTo(const QString& path, QString* error) const
{
    if (!m_codec)
        return m_control.SaveFile(path, error);
    return writeFileAtomically(path, m_codec->seal(m_control.rtfBytes()), error);
}

bool RichTextBody::loadFrom(const QString& path, QString* error, bool* repaired)
{
    if (!m_codec)
        return m_control.LoadFile(path, error, repaired);
    QFile file;
    if (!openForReading(file, path, error))
        return false;
    // A sealed file is its document and a header and tag of 68 bytes.
    if (file.size() > RichTextControl::MaxDocumentSize + 68) {
        if (error)
            *error = QStringLiteral("文件太大（超过 %1 MB），不能打开")
                         .arg(RichTextControl::MaxDocumentSize / (1024 * 1024));
        return false;
    }
    QByteArray plain;
    // A file the codec cannot open ends here, with the codec's error.
    if (!m_codec->open(file.readAll(), &plain, error))
        return false;
    return m_control.loadRtf(plain, error, repaired);
}

} // namespace quillora
