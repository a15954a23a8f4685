/*
 * Writes and reads an embedded file as an OLE 1 Package object. pack builds the inner native block
 * (the name three times, then the file's bytes) and wraps it in an outer header that names the
 * class "Package". unpack walks the same layout with a bounds-checked Cursor, first over the whole
 * object and then over the native block it extracted. Every multi-byte number is little-endian,
 * and the name passes through the caller's code-page functions in both directions.
 */
#include "platform/richtext/OlePackage.h"

#include <QFileInfo>
#include <QtEndian>

namespace quillora::OlePackage {

namespace {

constexpr quint32 OleVersion = 0x00000501;
constexpr quint32 FormatEmbedded = 2;

void putU16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void putU32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// An empty string is written as a bare zero count. Otherwise the count includes the trailing NUL,
// so "Package" takes 4 + 8 bytes.
void putLengthPrefixed(QByteArray& out, const QByteArray& s)
{
    if (s.isEmpty()) {
        putU32(out, 0);
        return;
    }
    putU32(out, quint32(s.size() + 1));
    out.append(s);
    out.append('\0');
}

// Reads fields front to back. Each reader fails without moving when too few bytes remain. It holds
// a reference, so the array must outlive the Cursor.
class Cursor
{
public:
    explicit Cursor(const QByteArray& data) : m_data(data) {}

    bool u16(quint16& v)
    {
        if (m_data.size() - m_pos < 2)
            return false;
        v = qFromLittleEndian<quint16>(m_data.constData() + m_pos);
        m_pos += 2;
        return true;
    }
    bool u32(quint32& v)
    {
        if (m_data.size() - m_pos < 4)
            return false;
        v = qFromLittleEndian<quint32>(m_data.constData() + m_pos);
        m_pos += 4;
        return true;
    }
    bool bytes(qint64 n, QByteArray& out)
    {
        if (n < 0 || m_data.size() - m_pos < n)
            return false;
        out = m_data.mid(m_pos, n);
        m_pos += n;
        return true;
    }
    bool zeroTerminated(QByteArray& out)
    {
        // Fails when no NUL follows. The NUL is consumed but not returned.
        const qsizetype end = m_data.indexOf('\0', m_pos);
        if (end < 0)
            return false;
        out = m_data.mid(m_pos, end - m_pos);
        m_pos = end + 1;
        return true;
    }
    bool lengthPrefixed(QByteArray& out)
    {
        quint32 n = 0;
        if (!u32(n) || !bytes(n, out))
            return false;
        // Writers count the terminating NUL in the length, so it is dropped here. A count of zero
        // yields an empty array.
        if (out.endsWith('\0'))
            out.chop(1);
        return true;
    }

private:
    const QByteArray& m_data;
    qsizetype m_pos = 0;
};

} // namespace

QByteArray pack(const File& file, const std::function<QByteArray(const QString&)>& encodeAnsi)
{
    // The names are zero-terminated here, so a NUL in a name would cut the package short.
    QByteArray name = encodeAnsi(file.name);
    name.replace('\0', "");
    QByteArray native;
    putU16(native, 2);
    native.append(name).append('\0'); // label
    native.append(name).append('\0'); // original path
    putU32(native, 0x00030000);
    // The length counts the NUL after the temporary path. For "a.txt" it is 6, and the whole
    // native block is 32 bytes plus the file size.
    putU32(native, quint32(name.size() + 1));
    native.append(name).append('\0'); // temporary path
    putU32(native, quint32(file.bytes.size()));
    native.append(file.bytes);

    QByteArray out;
    putU32(out, OleVersion);
    putU32(out, FormatEmbedded);
    // The outer header before the native block is 32 bytes: version, format, the 12-byte class
    // name, two zero counts and the native size.
    putLengthPrefixed(out, "Package");
    putLengthPrefixed(out, {}); // topic
    putLengthPrefixed(out, {}); // item
    putU32(out, quint32(native.size()));
    out.append(native);
    return out;
}

std::optional<File> unpack(const QByteArray& data,
                           const std::function<QString(const QByteArray&)>& decodeAnsi)
{
    Cursor c(data);
    quint32 version = 0;
    quint32 format = 0;
    QByteArray className;
    QByteArray topic;
    QByteArray item;
    quint32 nativeSize = 0;
    // Only the format and the class name are compared; the other header fields just have to be
    // present.
    if (!c.u32(version) || !c.u32(format) || format != FormatEmbedded || !c.lengthPrefixed(className) ||
        className != "Package" || !c.lengthPrefixed(topic) || !c.lengthPrefixed(item) || !c.u32(nativeSize))
        return std::nullopt;
    QByteArray native;
    // The native size is trusted only as far as the bytes that are really there.
    if (!c.bytes(nativeSize, native))
        return std::nullopt;

    Cursor n(native);
    quint16 signature = 0;
    QByteArray label;
    QByteArray path;
    quint32 unknown = 0;
    quint32 tempLength = 0;
    QByteArray tempPath;
    quint32 size = 0;
    File file;
    if (!n.u16(signature) || !n.zeroTerminated(label) || !n.zeroTerminated(path) || !n.u32(unknown) ||
        !n.u32(tempLength) || !n.zeroTerminated(tempPath) || !n.u32(size) || !n.bytes(size, file.bytes))
        return std::nullopt;
    // The label is the name the user saw; paths written on Windows use backslashes.
    QString name = decodeAnsi(label.isEmpty() ? path : label);
    // Keeps what follows the last backslash, then what follows the last slash: "C:\docs\a.txt"
    // gives "a.txt".
    name = name.section(QLatin1Char('\\'), -1).section(QLatin1Char('/'), -1);
    file.name = name;
    return file;
}

} // namespace quillora::OlePackage
