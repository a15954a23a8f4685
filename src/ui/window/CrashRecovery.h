#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class QTextDocument;
class QTimer;

namespace quillora {

class Dialogs;
class RecoveryFiles;
class AtRestCodec;
class RichTextControl;

// Where the unsaved text of a window belongs: the entry's folder and file (empty for an entry never
// saved), so the window can put it back in its place.
struct RecoveryPlace
{
    QString folder;
    QString fileName;
};

// What a recovery file holds.
struct RecoveredText
{
    RecoveryPlace place;
    QDateTime written;
    QByteArray rtf; // the whole body, pictures and formats included
};

// Keeps a copy of a writing window's unsaved body in a recovery file beside the diary, so a crash or a
// power cut loses at most the last few seconds of writing. Every few seconds, while the window has
// unsaved changes and the body changed since the last copy, the copy is rewritten (through the checked
// atomic rewrite, so the file is always whole); once nothing is unsaved, the file goes. The copy is the
// window's own for the diary folder its text belongs to, in this run of the program (RecoveryFiles): no
// other window, category or copy of the program writes over it. The window calls discard() after a save
// and when the user leaves the entry on purpose, or the text goes on in another window. When the object
// goes with unsaved changes that were never discarded (the session ended under the program), the file
// stays for the next start. A window deletes it in its own destructor, while the body and what unsaved
// asks still exist.
class CrashRecovery : public QObject
{
    Q_OBJECT
public:
    static constexpr int IntervalMs = 3000;

    // window: the window's designer name; unsaved: whether the window has changes that are not on disk.
    CrashRecovery(RichTextControl* body, RecoveryFiles& files, QString window, std::function<bool()> unsaved,
                  QObject* parent);
    ~CrashRecovery() override;

    // Tells where the text belongs, asked at every copy: its folder chooses the file.
    void setPlace(std::function<RecoveryPlace()> place) { m_place = std::move(place); }
    // The file the copy is in; empty while there is none.
    const QString& file() const { return m_file; }

    // The periodic step, at once: writes the copy when it is due, removes the file when nothing is
    // unsaved. False when a copy was due and could not be written.
    bool update();
    // Removes the copy: the body as it is now needs none (it was saved, the user chose to leave it
    // unsaved, or another window carries the text on). Only a later change of the body makes a new one.
    void discard();

    // Reads a recovery file, kept on disk through codec (plain without one); empty when there is none or
    // it is not whole. *locked is set when it is sealed and codec cannot open it (another diary's key,
    // or the diary not unlocked in this run): that copy is not ours to remove.
    static std::optional<RecoveredText> read(const QString& file, const AtRestCodec* codec = nullptr,
                                             bool* locked = nullptr);
    // Offers the text a crash left in file: asks through dialogs whether to put it into body. Yes
    // replaces the body's content by it (one step Ctrl+Z takes back), the body counts as edited and
    // restored() is told where the text belongs; the file stays. No removes the file. Returns whether
    // the text was restored.
    static bool offer(const QString& file, Dialogs& dialogs, RichTextControl* body,
                      const std::function<void(const RecoveryPlace&)>& restored,
                      const AtRestCodec* codec = nullptr);

    // Offers, newest first, the copies that ended runs of the program left of these windows, of the
    // folder (of every folder when it is empty), until the user takes one back: its text becomes this
    // window's unsaved text, with this window's own copy, and the file it came from goes. The others
    // wait for a later start, so no text the user took back is replaced by another. Returns whether
    // one was taken back.
    bool offerLeft(const QStringList& windows, const QString& folder, Dialogs& dialogs,
                   const std::function<void(const RecoveryPlace&)>& restored);
    // offerLeft() of this window's own copies, once for this object, for a window that edits one
    // folder at a time (another folder's text waits for that folder).
    bool offerFor(const QString& folder, Dialogs& dialogs,
                  const std::function<void(const RecoveryPlace&)>& restored);

signals:
    // A copy was written.
    void written();

private:
    // The body's state: its document (a load replaces it) and that document's revision.
    std::pair<const QTextDocument*, int> bodyState() const;

    bool m_offered = false;
    QPointer<RichTextControl> m_body;
    RecoveryFiles& m_files;
    QString m_window;
    QString m_file;
    std::function<bool()> m_unsaved;
    std::function<RecoveryPlace()> m_place;
    QTimer* m_timer;
    // The state the copy holds, or the state discard() found needing none; a null document for neither.
    std::pair<const QTextDocument*, int> m_settled{nullptr, -1};
};

} // namespace quillora
