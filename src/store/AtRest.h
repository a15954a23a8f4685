#pragma once
#include <QByteArray>
#include <QString>

namespace quillora {

// How a file that holds diary text is kept on disk. A plain diary keeps its bytes as they are; an
// encrypted diary seals them with its key. Everything that writes diary text other than the entries
// themselves (the search index, recovery copies) goes through the codec of its tree, so that no plain
// text reaches the disk of an encrypted diary.
class AtRestCodec
{
public:
    virtual ~AtRestCodec() = default;
    // New files are sealed (the diary is encrypted and unlocked).
    virtual bool seals() const = 0;
    // The bytes to write for plain: plain itself, or sealed.
    virtual QByteArray seal(const QByteArray& plain) const = 0;
    // The plain bytes of stored bytes (sealed or not); false with the reason when they cannot be
    // opened (wrong key, damaged, of another format).
    virtual bool open(const QByteArray& stored, QByteArray* plain, QString* error) const = 0;
};

// The codec of a plain diary: bytes stay as they are.
class PlainAtRest final : public AtRestCodec
{
public:
    bool seals() const override { return false; }
    QByteArray seal(const QByteArray& plain) const override { return plain; }
    bool open(const QByteArray& stored, QByteArray* plain, QString*) const override
    {
        *plain = stored;
        return true;
    }
};

} // namespace quillora
