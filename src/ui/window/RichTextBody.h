#pragma once
#include "store/DiaryEntry.h"

namespace quillora {

class RichTextControl;

// A window's rich-text control as the body of a diary entry.
class RichTextBody final : public DiaryBody
{
public:
    explicit RichTextBody(RichTextControl& control) : m_control(control) {}

    int length() const override;
    bool isModified() const override;
    void setModified(bool modified) override;
    QByteArray fingerprint() const override;
    bool saveTo(const QString& path, QString* error) const override;
    bool loadFrom(const QString& path, QString* error, bool* repaired) override;

private:
    RichTextControl& m_control;
};

} // namespace quillora
