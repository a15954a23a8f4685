#include "library/Glossaries.h"

#include "library/PhraseLibrary.h"

namespace quillora {

const std::vector<Glossary>& glossaries()
{
    static const std::vector<Glossary> all{
        {"Combo2", QStringLiteral("一级域名"), QStringLiteral("一级域名"), "tld.txt"},
        {"Combo5", QStringLiteral("图书相关"), QStringLiteral("图书馆"), "library.txt"},
        {"Combo6", QStringLiteral("航海相关"), QStringLiteral("航海"), "navigation.txt"},
        {"Combo3", QStringLiteral("民用航空"), QStringLiteral("民用航空"), "aviation.txt"},
        {"Combo4", QStringLiteral("游戏娱乐"), QStringLiteral("娱乐、马戏、游乐场、舞蹈"),
         "entertainment.txt"},
    };
    return all;
}

const Glossary* findGlossary(const QString& combo)
{
    for (const Glossary& glossary : glossaries()) {
        if (combo == QLatin1String(glossary.combo))
            return &glossary;
    }
    return nullptr;
}

QStringList glossaryEntries(const Glossary& glossary)
{
    return dataLines(
        compiledInText(QString::fromLatin1(GlossaryResourceFolder) + QString::fromLatin1(glossary.file)));
}

QString glossaryInsertion(const QString& entry, GlossaryInsertMode mode)
{
    // p counts from 1, so p is also the length of everything up to and including the last space.
    const qsizetype p = entry.lastIndexOf(QLatin1Char(' ')) + 1;
    switch (mode) {
    case GlossaryInsertMode::Whole:
        return entry;
    case GlossaryInsertMode::ChineseOnly:
        return entry.mid(p);
    case GlossaryInsertMode::EnglishOnly:
        // An entry without room for the two separating characters has no English part; its cut would
        // ask for a negative length, which QString::left reads as the whole entry.
        return QLatin1Char(' ') + entry.left(qMax<qsizetype>(p - 2, 0));
    }
    return {};
}

} // namespace quillora
