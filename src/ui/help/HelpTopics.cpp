/*
 * Holds the help window's topic table and turns a topic's data file into the text shown.
 * helpParagraphs reads and splits the file and fills in the credentials; composeTopicText adds the
 * title line and joins the paragraphs.
 */
#include "ui/help/HelpTopics.h"

#include <QFile>

namespace quillora {

const std::array<HelpTopic, HelpTopicCount>& helpTopics()
{
    // The rows must follow HelpTopicId's order, since helpTopic indexes the array by the enum's
    // value. Each row's y is 348 twips below the one before.
    static const std::array<HelpTopic, HelpTopicCount> topics{{
        {HelpTopicId::History, "Picture3", 960, QStringLiteral("制作花絮"), true, "history.txt",
         ParagraphBreaks::AfterFirst},
        {HelpTopicId::Intro, "Picture10", 1308, QStringLiteral("软件简介"), false, "intro.txt",
         ParagraphBreaks::All},
        {HelpTopicId::SignIn, "Picture2", 1656, QStringLiteral("登陆简介"), false, "signin.txt",
         ParagraphBreaks::All},
        {HelpTopicId::Notes, "Picture4", 2004, QStringLiteral("操作说明"), true, "notes.txt",
         ParagraphBreaks::All},
        {HelpTopicId::Music, "Picture8", 2352, QStringLiteral("音乐控制"), true, "music.txt",
         ParagraphBreaks::All},
        {HelpTopicId::Time, "Picture9", 2700, QStringLiteral("时间键入"), true, "time.txt",
         ParagraphBreaks::All},
        {HelpTopicId::Glossary, "Picture11", 3048, QStringLiteral("中英文键入"), false, "glossary.txt",
         ParagraphBreaks::None},
        {HelpTopicId::Vocabulary, "Picture12", 3396, QStringLiteral("词汇工具箱"), false, "vocabulary.txt",
         ParagraphBreaks::All},
    }};
    return topics;
}

const HelpTopic& helpTopic(HelpTopicId id)
{
    const HelpTopic& topic = helpTopics()[size_t(id)];
    Q_ASSERT(topic.id == id); // the table keeps the order of the enum
    return topic;
}

QStringList helpParagraphs(const char* file, const QString& initial)
{
    QFile f(QStringLiteral(":/help/") + QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly)) {
        qCritical("The help file %s is not compiled into the program", file);
        return {};
    }
    QString text = QString::fromUtf8(f.readAll());
    // CR LF becomes LF first, so that splitting on LF leaves no stray CR at the end of a line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList paragraphs = text.split(QLatin1Char('\n'));
    // Trailing empty lines, such as the one a final newline leaves, are dropped; empty lines in
    // between stay as empty paragraphs.
    while (!paragraphs.isEmpty() && paragraphs.last().isEmpty())
        paragraphs.removeLast();
    for (QString& p : paragraphs)
        p.replace(QStringLiteral("{initial}"), initial);
    return paragraphs;
}

QString composeTopicText(const QString& title, const QStringList& paragraphs, ParagraphBreaks breaks)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = QString(24, QLatin1Char(' ')) + QStringLiteral("◎ ") + title + QStringLiteral(" ◎") + crlf;
    // Example: paragraphs a, b and c give "a\r\nb\r\nc" with All, "a\r\nbc" with AfterFirst and
    // "abc" with None. With no paragraphs, only the title line and its CR LF remain.
    for (int i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) {
            const bool lineBreak =
                breaks == ParagraphBreaks::All || (breaks == ParagraphBreaks::AfterFirst && i == 1);
            if (lineBreak)
                text += crlf;
        }
        text += paragraphs[i];
    }
    return text;
}

} // namespace quillora
