#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace quillora {

// The five Chinese-English glossaries of the glossary panel. Each lives as a UTF-8 data file under
// assets/glossary/ (one entry a line), compiled in as the resource ":/glossary/<file>". An entry reads
// "English  Chinese" or, for the domains, "code  : English name , Chinese name": the Chinese part is what
// follows the last space.
struct Glossary
{
    const char* combo; // designer name of its combo box
    QString button;    // the text on its list-choice picture
    QString title;     // shown in the combo box until an entry is chosen; also its tooltip
    const char* file;  // its data file
};

inline constexpr const char* GlossaryResourceFolder = ":/glossary/";

// In the panel's order: Combo2 domains, Combo5 library, Combo6 navigation, Combo3 civil aviation,
// Combo4 entertainment.
const std::vector<Glossary>& glossaries();
const Glossary* findGlossary(const QString& combo);

// The entries of a glossary, in file order, each exactly as it stands in the file. A file missing from
// the program is a broken build and ends it.
QStringList glossaryEntries(const Glossary& glossary);

// What a click on an entry adds to the diary body (the panel's insertMode).
enum class GlossaryInsertMode {
    Whole = 1,       // 中英文加入: the whole entry
    ChineseOnly = 2, // 中文加入: the text after the last space
    EnglishOnly = 3, // 英文加入: a space, then the English part
};

// The text `JWru` puts behind the body's selection for an entry (`JWru` inserts a glossary entry: the
// selection S is replaced by S followed by this text, so a selected word is never lost).
// With p the 1-based position of the last space (0 when there is none), the Chinese part is everything
// after p and the English part is the first p - 2 characters, which drops the two characters before the
// Chinese part ("  " in a term, " ," in a domain entry, whose English part so keeps the space after the
// country's name). When there is no space, or the last one is among the first two characters, the English
// part is empty and mode 3 adds the space alone.
QString glossaryInsertion(const QString& entry, GlossaryInsertMode mode);

} // namespace quillora
