/*
 * Keeps a sealed recovery copy of a window's unsaved body text and offers it back after an unclean
 * end. A timer calls update at a fixed interval. update writes the body as RTF, wrapped in JSON
 * with its place and time and sealed by the recovery files' codec, to the window's own file. It
 * skips the write when the document's revision is unchanged and discards the file when nothing is
 * unsaved. At start, offerFor runs once and walks the files left behind, reading each with read
 * and asking through offer whether to restore it.
 */
#include "ui/window/CrashRecovery.h"
#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"
#include "platform/NativeFiles.h"
#include "platform/richtext/RichTextControl.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "store/AtRest.h"
#include "store/RecoveryFiles.h"
#include "store/Sealing.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextDocument>
#include <QTimer>

namespace quillora {

namespace {

// Files over 256 MiB are not read and count as holding nothing whole.
constexpr qint64 MaxRecoverySize = 256LL * 1024 * 1024;

QByteArray encode(const RecoveredText& text)
{
    QJsonObject o;
    o.insert(QStringLiteral("folder"), text.place.folder);
    o.insert(QStringLiteral("file"), text.place.fileName);
    o.insert(QStringLiteral("written"), text.written.toString(Qt::ISODate));
    // The RTF is stored as a Latin-1 string and read turns it back with toLatin1, so its bytes
    // round-trip one to one.
    o.insert(QStringLiteral("rtf"), QString::fromLatin1(text.rtf));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace

CrashRecovery::CrashRecovery(RichTextControl* body, RecoveryFiles& files, QString window,
                             std::function<bool()> unsaved, QObject* parent)
    : QObject(parent), m_body(body), m_files(files), m_window(std::move(window)),
      m_unsaved(std::move(unsaved)), m_timer(new QTimer(this))
{
    m_timer->setInterval(IntervalMs);
    connect(m_timer, &QTimer::timeout, this, &CrashRecovery::update);
    m_timer->start();
}

CrashRecovery::~CrashRecovery()
{
    // An orderly end with everything saved or discarded leaves nothing behind; unsaved text stays for the
    // next start. (Without its body there is nothing to ask: the file stays as the last copy left it.)
    if (m_body)
        update();
}

// The document pointer and its revision together: a new document or any edit changes the pair,
// which update compares against m_settled.
std::pair<const QTextDocument*, int> CrashRecovery::bodyState() const
{
    return {m_body->document(), m_body->document()->revision()};
}

bool CrashRecovery::update()
{
    if (!m_body)
        return true;
    if (!m_unsaved()) {
        discard();
        return true;
    }
    const auto state = bodyState();
    // Same document and revision as the last written or discarded state: there is nothing new to
    // write.
    if (state == m_settled)
        return true;
    RecoveredText text;
    if (m_place)
        text.place = m_place();
    text.written = QDateTime::currentDateTime();
    text.rtf = writeRtf(m_body->document(), {0, -1, m_body->BackColor()});
    const QString file = m_files.ownFile(m_window, text.place.folder);
    // m_file and m_settled are left untouched, so the previous copy stays and this state is not
    // marked settled.
    if (file.isEmpty() || !writeFileAtomically(file, m_files.codec().seal(encode(text))))
        return false; // tried again at the next step
    // The text moved to another category: its copy moves with it.
    if (!m_file.isEmpty() && m_file != file)
        QFile::remove(m_file);
    m_file = file;
    m_settled = state;
    emit written();
    return true;
}

void CrashRecovery::discard()
{
    // The current state counts as settled, so an unchanged body is not written if it later counts
    // as unsaved.
    if (m_body)
        m_settled = bodyState();
    if (m_file.isEmpty())
        return;
    QFile::remove(m_file);
    m_file.clear();
}

std::optional<RecoveredText> CrashRecovery::read(const QString& file, const AtRestCodec* codec, bool* locked)
{
    // Without a codec, the plain at-rest codec opens the bytes. When opening fails, locked reports
    // whether the stored bytes look sealed, so a caller can tell a locked file from a broken one.
    if (locked)
        *locked = false;
    QFile f;
    if (!openForReading(f, file) || f.size() > MaxRecoverySize)
        return std::nullopt;
    const QByteArray stored = f.readAll();
    QByteArray bytes;
    const PlainAtRest plain;
    if (!(codec ? codec : &plain)->open(stored, &bytes, nullptr)) {
        if (locked)
            *locked = looksSealed(stored);
        return std::nullopt;
    }
    const QJsonDocument json = QJsonDocument::fromJson(bytes);
    if (!json.isObject())
        return std::nullopt;
    const QJsonObject o = json.object();
    RecoveredText text;
    text.place = {o.value(QStringLiteral("folder")).toString(), o.value(QStringLiteral("file")).toString()};
    text.written = QDateTime::fromString(o.value(QStringLiteral("written")).toString(), Qt::ISODate);
    text.rtf = o.value(QStringLiteral("rtf")).toString().toLatin1();
    // Rejected when the rtf field does not look like RTF, even if the JSON parsed.
    if (!looksLikeRtf(text.rtf))
        return std::nullopt;
    return text;
}

bool CrashRecovery::offer(const QString& file, Dialogs& dialogs, RichTextControl* body,
                          const std::function<void(const RecoveryPlace&)>& restored, const AtRestCodec* codec)
{
    if (!QFileInfo::exists(file))
        return false;
    bool locked = false;
    const std::optional<RecoveredText> text = read(file, codec, &locked);
    if (locked)
        return false; // sealed with a key this run has not opened: it waits for a run that has
    if (!text) {
        // Nothing whole to give back (the file is written whole, so this is not ours to keep).
        QFile::remove(file);
        return false;
    }
    const QString entry = text->place.fileName.isEmpty()
                              ? QStringLiteral("一篇还没有存盘的新日记")
                              : QStringLiteral("日记“%1”").arg(text->place.fileName);
    const QString question =
        QStringLiteral("上次软件没有正常结束，%1有一份没来得及存盘的内容（%2 自动留下）。\r\n"
                       "要把它恢复到正文中吗？选“否”将删除这份内容。")
            .arg(entry, text->written.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    if (!dialogs.askYesNo(question, QStringLiteral("恢复未存盘的日记"))) {
        QFile::remove(file);
        return false;
    }
    // Selecting everything first makes the recovered RTF replace the whole body. If the RTF does
    // not go in, the file is kept and false is returned.
    body->selectAll();
    if (!body->setSelRTF(QString::fromLatin1(text->rtf)))
        return false;
    body->document()->setModified(true);
    if (restored)
        restored(text->place);
    return true;
}

bool CrashRecovery::offerLeft(const QStringList& windows, const QString& folder, Dialogs& dialogs,
                              const std::function<void(const RecoveryPlace&)>& restored)
{
    if (!m_body)
        return false;
    bool taken = false;
    for (const QString& file : m_files.leftBehind(windows)) {
        const std::optional<RecoveredText> text = read(file, &m_files.codec());
        // With a folder given, a file from another diary folder is skipped and left for that
        // category. Unreadable files still reach offer, which removes them.
        if (text && !folder.isEmpty() && !RecoveryFiles::sameDiaryFolder(text->place.folder, folder))
            continue; // it waits for its own category
        if (!offer(file, dialogs, m_body, restored, &m_files.codec()))
            continue;
        // The restored text is this window's from now on; the file it came from goes once its own copy
        // holds it.
        if (update())
            QFile::remove(file);
        taken = true;
        break;
    }
    // The files are released whether or not one was taken.
    m_files.release();
    return taken;
}

bool CrashRecovery::offerFor(const QString& folder, Dialogs& dialogs,
                             const std::function<void(const RecoveryPlace&)>& restored)
{
    // Once per object: later calls return false without looking at any file.
    if (m_offered)
        return false;
    m_offered = true;
    return offerLeft({m_window}, folder, dialogs, restored);
}

} // namespace quillora
