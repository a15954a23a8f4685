/*
 * Converts file names between the disk's raw bytes and QString so that a name which is not UTF-8
 * still leads back to its file. decodeFileName keeps well-formed UTF-8 runs as text and turns each
 * other byte into one lone surrogate, and encodeFileName turns those units back into the same
 * bytes. The POSIX wrappers (open, stat, unlink) pass every path through encodeFileName, and on
 * failure they describe the errno with systemErrorText. displayFileName re-encodes a name and
 * tries GB18030 on it, only for showing it to the user.
 */
#include "platform/NativeFiles.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillora {

namespace {

constexpr char16_t EscapeBase = 0xDC00; // an odd byte b is U+DC00 + b (b is 0x80 or more)

bool isEscapedByte(char16_t unit)
{
    // Only U+DC80 to U+DCFF count as escapes. A lone surrogate below U+DC80 is left as text and
    // goes through toUtf8.
    return unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF;
}

bool isContinuation(uchar b)
{
    return (b & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at bytes[at], or 0 when the byte there starts none
// (an overlong form, a surrogate, beyond U+10FFFF, cut short or a stray continuation byte).
int sequenceLength(QByteArrayView bytes, qsizetype at)
{
    // Positions past the end read as 0, which is no continuation byte. A sequence cut short at the
    // end therefore yields 0 and never reads out of range.
    const auto byte = [&](qsizetype i) { return i < bytes.size() ? uchar(bytes[i]) : uchar(0); };
    const uchar lead = byte(at);
    const uchar second = byte(at + 1);
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 could only start overlong two-byte forms, so they fall through to 0, as do
    // stray continuation bytes 0x80 to 0xBF.
    if (lead >= 0xC2 && lead <= 0xDF)
        return isContinuation(second) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After 0xE0 the second byte must be at least 0xA0, which rejects overlong forms. After
        // 0xED it must be at most 0x9F, which rejects surrogates: ED A0 80 (U+D800) gives 0.
        const bool secondOk = lead == 0xE0   ? (second >= 0xA0 && second <= 0xBF)
                              : lead == 0xED ? (second >= 0x80 && second <= 0x9F)
                                             : isContinuation(second);
        return secondOk && isContinuation(byte(at + 2)) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // A second byte of 0x90 or more after 0xF0 rejects overlong forms, and 0x8F or less after
        // 0xF4 keeps the value at or below U+10FFFF. Leads 0xF5 and above reach the final 0.
        const bool secondOk = lead == 0xF0   ? (second >= 0x90 && second <= 0xBF)
                              : lead == 0xF4 ? (second >= 0x80 && second <= 0x8F)
                                             : isContinuation(second);
        return secondOk && isContinuation(byte(at + 2)) && isContinuation(byte(at + 3)) ? 4 : 0;
    }
    return 0;
}

} // namespace

QString decodeFileName(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    qsizetype runStart = 0;
    qsizetype at = 0;
    // Decodes the pending valid run in one fromUtf8 call rather than one call per character.
    const auto flush = [&] {
        if (at > runStart)
            name += QString::fromUtf8(bytes.sliced(runStart, at - runStart));
    };
    while (at < bytes.size()) {
        const int length = sequenceLength(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        flush();
        // Only bytes of 0x80 or more get here, because every byte below 0x80 is a one-byte
        // sequence. For example, 'a' 0xB5 'b' decodes to "a", U+DCB5, "b".
        name += QChar(char16_t(EscapeBase + uchar(bytes[at])));
        runStart = ++at;
    }
    flush();
    return name;
}

QByteArray encodeFileName(QStringView path)
{
    QByteArray bytes;
    bytes.reserve(path.size() * 3);
    qsizetype runStart = 0;
    qsizetype at = 0;
    while (at < path.size()) {
        const char16_t unit = path[at].unicode();
        // Pairs must be checked first: the low half of a real pair can lie in U+DC80 to U+DCFF and
        // would otherwise be taken for an escaped byte.
        if (QChar::isHighSurrogate(unit) && at + 1 < path.size() && path[at + 1].isLowSurrogate()) {
            at += 2; // a character beyond U+FFFF: part of the text
            continue;
        }
        if (!isEscapedByte(unit)) {
            ++at;
            continue;
        }
        bytes += path.sliced(runStart, at - runStart).toUtf8();
        // U+DCB5 minus 0xDC00 writes back the single byte 0xB5.
        bytes += char(unit - EscapeBase);
        runStart = ++at;
    }
    // For a name with no escapes this is the whole string in one toUtf8 call.
    bytes += path.sliced(runStart).toUtf8();
    return bytes;
}

QString displayFileName(const QString& name)
{
    const bool odd =
        std::any_of(name.begin(), name.end(), [](QChar c) { return isEscapedByte(c.unicode()); });
    if (!odd)
        return name;
    // A name that is no UTF-8 was most likely written whole in the older systems' encoding: read all of
    // its bytes so (a GBK pair may look like a UTF-8 one).
    QStringDecoder gb18030("GB18030", QStringConverter::Flag::Stateless); // a byte cut short is an error
    // Re-encoding gives back the original bytes, valid UTF-8 parts included, so the whole name is
    // read as GB18030.
    const QString read = gb18030.decode(encodeFileName(name));
    // A decoder error or any U+FFFD in the result rejects the GB18030 reading.
    if (gb18030.isValid() && !gb18030.hasError() && !read.contains(QChar::ReplacementCharacter))
        return read;
    // The fallback keeps the decoded text and shows only the escaped units as U+FFFD.
    QString shown = name;
    for (QChar& c : shown) {
        if (isEscapedByte(c.unicode()))
            c = QChar::ReplacementCharacter;
    }
    return shown;
}

bool openForReading(QFile& file, const QString& path, QString* error)
{
    const auto fail = [&](int code) {
        if (error)
            *error = systemErrorText(code);
        return false;
    };
    const int fd = ::open(encodeFileName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    struct stat info;
    // Opening a folder with O_RDONLY succeeds, so a folder is refused here with EISDIR.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        const int code = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(fd);
        return fail(code);
    }
    // With AutoCloseHandle, QFile closes fd once it owns it. If the open fails, fd is closed here
    // instead.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(EIO);
    }
    return true;
}

bool isFile(const QString& path)
{
    struct stat info;
    // stat follows links, so a link to a regular file counts as a file.
    return ::stat(encodeFileName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QDateTime fileModified(const QString& path)
{
    struct stat info;
    if (::stat(encodeFileName(path).constData(), &info) != 0)
        return {};
    // Nanoseconds are truncated to milliseconds: 5 s and 999999999 ns give 5999 ms.
    return QDateTime::fromMSecsSinceEpoch(qint64(info.st_mtim.tv_sec) * 1000 +
                                          info.st_mtim.tv_nsec / 1'000'000);
}

bool removeFile(const QString& path, QString* error)
{
    // unlink on a folder fails, so folders are never removed here.
    if (::unlink(encodeFileName(path).constData()) == 0)
        return true;
    if (error)
        *error = systemErrorText(errno);
    return false;
}

QString systemErrorText(int code)
{
    QString meaning;
    switch (code) {
    case EACCES:
    case EPERM:
        meaning = QStringLiteral("没有权限");
        break;
    case ENOENT:
        meaning = QStringLiteral("文件或文件夹不存在");
        break;
    case ENOTDIR:
        meaning = QStringLiteral("路径中有一项不是文件夹");
        break;
    case EISDIR:
        meaning = QStringLiteral("这是一个文件夹，不是文件");
        break;
    case ENAMETOOLONG:
        meaning = QStringLiteral("文件名太长");
        break;
    case ENOSPC:
        meaning = QStringLiteral("磁盘已满");
        break;
    case EDQUOT:
        meaning = QStringLiteral("超出了磁盘配额");
        break;
    case EFBIG:
        meaning = QStringLiteral("文件超出了允许的大小");
        break;
    case EROFS:
        meaning = QStringLiteral("磁盘只能读，不能写");
        break;
    case EIO:
        meaning = QStringLiteral("读写磁盘出错");
        break;
    case EMFILE:
    case ENFILE:
        meaning = QStringLiteral("同时打开的文件太多");
        break;
    case ELOOP:
        meaning = QStringLiteral("符号链接绕成了圈");
        break;
    case EEXIST:
        meaning = QStringLiteral("文件已经存在");
        break;
    case EBUSY:
    case ETXTBSY:
        meaning = QStringLiteral("文件正被占用");
        break;
    case ENOMEM:
        meaning = QStringLiteral("内存不足");
        break;
    case EXDEV:
        meaning = QStringLiteral("不能跨磁盘移动");
        break;
    default:
        meaning = QStringLiteral("系统报告了错误");
        break;
    }
    // Code 0 reaches the default text and gets no bracket, because strerror is only added for a
    // nonzero code.
    return code == 0 ? meaning
                     : meaning + QStringLiteral("（%1）").arg(QString::fromLocal8Bit(std::strerror(code)));
}

} // namespace quillora
