#pragma once
#include <QString>
#include <QStringList>

namespace quillora {

// What uib.txt carries: the main window's skin code, its button scheme and the eighteen category names.
struct CategoryNames
{
    QString skinCode = QStringLiteral("01");
    int buttonScheme = 0;
    QStringList names; // eighteen, in index order

    static CategoryNames defaults();
};

// uib.txt as read at the main window's load.
struct NamesFileContent
{
    bool ok = false;      // false: missing or unreadable, nothing below is from the file
    bool missing = false; // the file does not exist at all
    QString error;
    QString skinCode;     // line 0
    int buttonScheme = 0; // line 1, read leniently
    int lines = 0;        // line breaks + 1
    QString text;
};
NamesFileContent readNamesFile(const QString& path);

// The skin code and the button scheme as the main window applies them: a code other than "01".."16"
// gives "01", a scheme outside 0..7 gives 0, so no skin or tool icon is left without its picture.
QString knownSkinCode(const QString& code);
int knownButtonScheme(int scheme);

// What the load does with the names of a file of so many lines: below 10 the file is of an old version
// and is upgraded; above 10 it holds the names; exactly 10 leaves the defaults and the file alone.
enum class NamesFileAge { Old, Current, TenLines };
NamesFileAge namesFileAge(int lines);

// The eighteen names of a current file: line k + 2 for category k. A file cut short (11 to 19 lines)
// keeps the default name for every category whose line it lacks.
QStringList namesFromFile(const QString& text);

// The message shown once when an old file is upgraded.
QString namesUpgradeMessage();

// A category name as one line of the names file: each run of line breaks and tabs becomes one blank,
// other control characters go, and blanks at either end are trimmed. A name that kept a line break
// would push every later name one line down in the file.
QString categoryNameLine(const QString& name);

// The three writers. Rename writes the scheme plain ("3"), the interface's save button with a leading
// zero ("03"); both write each name (as its one line) followed by a line break, so with the final break the
// file has 20 lines of content and two empty lines. The upgrade writes each default name preceded by a break.
enum class SchemeStyle { Plain, LeadingZero };
QString namesFileText(const CategoryNames& names, SchemeStyle style);
QString upgradedNamesFileText(const QString& skinCode, int buttonScheme);

// Replaces uib.txt (atomically, with its final line break). False and a reason when it could not.
bool writeNamesFile(const QString& path, const QString& text, QString* error = nullptr);

} // namespace quillora
