#include "ui/window/RichTextBody.h"
#include "platform/richtext/DocumentFingerprint.h"
#include "platform/richtext/RichTextControl.h"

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
    return m_control.SaveFile(path, error);
}

bool RichTextBody::loadFrom(const QString& path, QString* error, bool* repaired)
{
    return m_control.LoadFile(path, error, repaired);
}

} // namespace quillora
