#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QTimer;

namespace quillora {

class Dialogs;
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
// atomic rewrite, so the file is always whole); once nothing is unsaved, the file goes. The window calls
// discard() after a save and when the user leaves the entry on purpose. When the object goes with
// unsaved changes still in the body (the session ended under the program), the file stays for the next
// start. A window deletes it in its own destructor, while the body and what unsaved asks still exist.
class CrashRecovery : public QObject
{
    Q_OBJECT
public:
    static constexpr int IntervalMs = 3000;

    // unsaved: whether the window has changes that are not on disk.
    CrashRecovery(RichTextControl* body, QString file, std::function<bool()> unsaved, QObject* parent);
    ~CrashRecovery() override;

    // Tells where the text belongs, asked at every copy.
    void setPlace(std::function<RecoveryPlace()> place) { m_place = std::move(place); }
    const QString& file() const { return m_file; }

    // The periodic step, at once: writes the copy when it is due, removes the file when nothing is
    // unsaved. False when a copy was due and could not be written.
    bool update();
    // Removes the file this object wrote (after a save, or when the user chose to leave the entry
    // unsaved). A file it did not write is left alone: it waits to be offered.
    void discard();

    // Reads a recovery file; empty when there is none or it is not whole.
    static std::optional<RecoveredText> read(const QString& file);
    // Offers the text a crash left in file: asks through dialogs whether to put it into body. Yes
    // replaces the body's content by it (one step Ctrl+Z takes back), the body counts as edited and
    // restored() is told where the text belongs; the file stays until the text is saved. No removes the
    // file. Returns whether the text was restored.
    static bool offer(const QString& file, Dialogs& dialogs, RichTextControl* body,
                      const std::function<void(const RecoveryPlace&)>& restored);

    // The offer for a window that edits one folder at a time: made once for this object, and only
    // when its own file holds text of that folder (another folder's text waits for that folder).
    bool offerFor(const QString& folder, Dialogs& dialogs,
                  const std::function<void(const RecoveryPlace&)>& restored);

private:
    bool m_offered = false;
    QPointer<RichTextControl> m_body;
    QString m_file;
    std::function<bool()> m_unsaved;
    std::function<RecoveryPlace()> m_place;
    QTimer* m_timer;
    int m_writtenRevision = -1; // the body's revision the file holds; -1 for none
    bool m_owned = false;       // the file is this object's copy (not one left for another folder)
};

} // namespace quillora
