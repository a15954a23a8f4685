#pragma once
#include "store/DiaryEntry.h"

namespace quillora {

class AtRestCodec;
class RichTextControl;

// A window's rich-text control as the body of a diary entry. Its files are kept on disk through the
// codec of their tree (sealed in an encrypted diary); without one they are plain RTF.
class RichTextBody final : public DiaryBody
{
public:
    explicit RichTextBody(RichTextControl& control, const AtRestCodec* codec = nullptr)
        : m_control(control), m_codec(codec)
    {
    }

    int length() const override;
    bool isModified() const override;
    void setModified(bool modified) override;
    QByteArray fingerprint() const override;
    bool saveTo(const QString& path, QString* error) const override;
    bool loadFrom(const QString& path, QString* error, bool* repaired) override;

private:
    RichTextControl& m_control;
    const AtRestCodec* m_codec;
};

} // namespace quillora
