#pragma once
#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace quillora {

enum class MessageIcon { None, Information, Warning, Critical };

// What the font dialog shows and gives back: the face, the size in points and the effects.
struct FontChoice
{
    static constexpr int ScreenFonts = 0x1;
    static constexpr int PrinterFonts = 0x2;
    static constexpr int Effects = 0x100;
    static constexpr int TrueTypeOnly = 0x40000;

    QString name;
    double pointSize = 9.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor color = Qt::black;
    // The font dialog's flags, as the windows set them before showing it (screen and printer fonts,
    // effects, TrueType only ...). The dialog honours what it can and gives them back unchanged.
    int flags = 0;
    bool operator==(const FontChoice&) const = default;
};

// The answers to "save the changes first?" before unsaved text would be lost.
enum class SaveAnswer {
    Save,    // save, then go on
    Discard, // go on without saving
    Stay     // go nowhere: the text stays as it is (also closing the box)
};

struct FileChoice
{
    QString path;
    int filterIndex = 1; // 1-based, as the filter list counts
};

// Every message box and common dialog of the program goes through here, so tests read and answer them.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    // A message box with a single OK button.
    virtual void message(const QString& text, const QString& title = QString(),
                         MessageIcon icon = MessageIcon::None) = 0;
    // Asks whether to save unsaved changes first: save, discard or stay.
    virtual SaveAnswer askSaveChanges(const QString& text, const QString& title = QString()) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice& initial) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;
    // filter in the "描述|*.ext;*.ext2|描述|*.*" form of the common dialogs; filterIndex 1-based.
    virtual std::optional<FileChoice> openFile(const QString& title, const QString& filter, int filterIndex,
                                               const QString& directory) = 0;
    // A question answered yes or no; closing the box is no.
    virtual bool askYesNo(const QString& text, const QString& title = QString()) = 0;
    // The file to write, chosen in the save dialog (which asks before an existing file is replaced);
    // suggestedPath names the folder and the file it offers.
    virtual std::optional<QString> saveFile(const QString& title, const QString& filter,
                                            const QString& suggestedPath) = 0;
    // The system's print dialog sets up the printer; false when the user cancelled.
    virtual bool setUpPrinter(QPrinter& printer, const QString& title) = 0;
    // The window a dialog stands over when none of the program's windows is active (the main window
    // once the user has signed in); a window that has since gone or is hidden leaves the dialog alone.
    void setParentWindow(QWidget* parent);

protected:
    // The window the next dialog belongs to: the active one, else the parent window while it is shown.
    QWidget* parentWindow() const;

private:
    QPointer<QWidget> m_parent;
};

class QtDialogs final : public Dialogs
{
public:
    void message(const QString& text, const QString& title, MessageIcon icon) override;
    SaveAnswer askSaveChanges(const QString& text, const QString& title) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    std::optional<FileChoice> openFile(const QString& title, const QString& filter, int filterIndex,
                                       const QString& directory) override;
    bool askYesNo(const QString& text, const QString& title) override;
    std::optional<QString> saveFile(const QString& title, const QString& filter,
                                    const QString& suggestedPath) override;
    bool setUpPrinter(QPrinter& printer, const QString& title) override;
};

// Scripted answers for tests: each dialog takes the next queued answer; an empty queue is a cancel.
class FakeDialogs final : public Dialogs
{
public:
    struct Message
    {
        QString text;
        QString title;
        MessageIcon icon;
    };
    struct FileRequest
    {
        QString title;
        QString filter;
        int filterIndex;
    };

    void message(const QString& text, const QString& title, MessageIcon icon) override
    {
        opening();
        messages.push_back({text, title, icon});
    }
    // An empty queue answers Stay, the answer that loses nothing.
    SaveAnswer askSaveChanges(const QString& text, const QString&) override
    {
        saveQuestions.push_back(text);
        if (saveAnswers.empty())
            return SaveAnswer::Stay;
        const SaveAnswer answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override
    {
        opening();
        fontRequests.push_back(initial);
        return take(fontAnswers);
    }
    std::optional<QColor> chooseColor(const QColor& initial) override
    {
        opening();
        colorRequests.push_back(initial);
        return take(colorAnswers);
    }
    std::optional<FileChoice> openFile(const QString& title, const QString& filter, int filterIndex,
                                       const QString&) override
    {
        opening();
        fileRequests.push_back({title, filter, filterIndex});
        return take(fileAnswers);
    }

    // An empty queue answers no.
    bool askYesNo(const QString& text, const QString&) override
    {
        opening();
        questions.push_back(text);
        if (yesNoAnswers.empty())
            return false;
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    std::optional<QString> saveFile(const QString& title, const QString& filter,
                                    const QString& suggestedPath) override
    {
        opening();
        saveFileRequests.push_back({title, filter, suggestedPath});
        return take(saveFileAnswers);
    }
    // A queued path stands for a printer the user chose: the pages go to that PDF file, so a test
    // reads what was printed. An empty queue, or an empty answer, is a cancel.
    bool setUpPrinter(QPrinter& printer, const QString& title) override;

    // Runs as each dialog opens, so a test can look at the windows as the dialog finds them.
    std::function<void()> whenOpening;

    QList<Message> messages;
    QList<QString> saveQuestions;
    std::deque<SaveAnswer> saveAnswers;
    QList<FontChoice> fontRequests;
    QList<QColor> colorRequests;
    QList<FileRequest> fileRequests;
    struct SaveRequest
    {
        QString title;
        QString filter;
        QString suggestedPath;
    };
    QList<QString> questions;
    std::deque<bool> yesNoAnswers;
    QList<SaveRequest> saveFileRequests;
    std::deque<std::optional<QString>> saveFileAnswers;
    QList<QString> printRequests;
    std::deque<std::optional<QString>> printAnswers;
    std::deque<std::optional<FontChoice>> fontAnswers;
    std::deque<std::optional<QColor>> colorAnswers;
    std::deque<std::optional<FileChoice>> fileAnswers;

private:
    void opening()
    {
        if (whenOpening)
            whenOpening();
    }
    template <typename T> static std::optional<T> take(std::deque<std::optional<T>>& queue)
    {
        std::optional<T> answer;
        if (!queue.empty()) {
            answer.swap(queue.front());
            queue.pop_front();
        }
        return answer;
    }
};

} // namespace quillora
