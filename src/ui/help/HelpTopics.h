#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace quillora {

// How a topic's paragraphs are joined after its title line.
enum class ParagraphBreaks {
    All,        // a line break between every two paragraphs
    None,       // the paragraphs run on without a break
    AfterFirst, // the first is followed by a line break, the others run on
};

// One topic of the help window: its button, its title and its paragraphs, which live in a UTF-8 data
// file under assets/help/ (one paragraph a line, compiled in as the resource ":/help/<file>").
struct HelpTopic
{
    const char* button; // designer name of its topic button
    int y;              // the button's top, twips
    QString title;
    bool resetsScroll;
    const char* file;
    ParagraphBreaks breaks;
};

const std::vector<HelpTopic>& helpTopics();
const HelpTopic* findHelpTopic(const QString& title);

// The paragraphs of a help data file; "{initial}" stands for the initial sign-in credentials.
QStringList helpParagraphs(const char* file, const QString& initial);

// Line one (24 spaces, "◎", the title, "◎"), a line break, the paragraphs joined as the topic says.
QString composeTopicText(const QString& title, const QStringList& paragraphs, ParagraphBreaks breaks);

// The load form of 软件简介 differs from the button's form in two paragraphs.
inline constexpr const char* IntroLoadFile = "intro-load.txt";

} // namespace quillora
