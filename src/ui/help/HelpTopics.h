#pragma once
#include <QString>
#include <QStringList>
#include <array>

namespace quillora {

// How a topic's paragraphs are joined after its title line.
enum class ParagraphBreaks {
    All,        // a line break between every two paragraphs
    None,       // the paragraphs run on without a break
    AfterFirst, // the first is followed by a line break, the others run on
};

// The help window's topics, in the order of their buttons from the top.
enum class HelpTopicId { History, Intro, SignIn, Notes, Music, Time, Glossary, Vocabulary };
inline constexpr int HelpTopicCount = int(HelpTopicId::Vocabulary) + 1;

// One topic of the help window: its button, its title and its paragraphs, which live in a UTF-8 data
// file under assets/help/ (one paragraph a line, compiled in as the resource ":/help/<file>").
struct HelpTopic
{
    HelpTopicId id;
    const char* button; // designer name of its topic button
    int y;              // the button's top, twips
    QString title;
    bool resetsScroll;
    const char* file;
    ParagraphBreaks breaks;
};

const std::array<HelpTopic, HelpTopicCount>& helpTopics();
const HelpTopic& helpTopic(HelpTopicId id);

// The paragraphs of a help data file; "{initial}" stands for the initial sign-in credentials. A file
// that is not compiled in is reported with qCritical and gives no paragraphs.
QStringList helpParagraphs(const char* file, const QString& initial);

// Line one (24 spaces, "◎", the title, "◎"), a line break, the paragraphs joined as the topic says.
QString composeTopicText(const QString& title, const QStringList& paragraphs, ParagraphBreaks breaks);

// The load form of 软件简介 differs from the button's form in two paragraphs.
inline constexpr const char* IntroLoadFile = "intro-load.txt";

} // namespace quillora
