#include "ui/help/HelpTopics.h"

#include <QFile>

namespace quillora {

const std::vector<HelpTopic>& helpTopics()
{
    static const std::vector<HelpTopic> topics{
        {"Picture3", 960, QStringLiteral("制作花絮"), true, "history.txt", ParagraphBreaks::AfterFirst},
        {"Picture10", 1308, QStringLiteral("软件简介"), false, "intro.txt", ParagraphBreaks::All},
        {"Picture2", 1656, QStringLiteral("登陆简介"), false, "signin.txt", ParagraphBreaks::All},
        {"Picture4", 2004, QStringLiteral("操作说明"), true, "notes.txt", ParagraphBreaks::All},
        {"Picture8", 2352, QStringLiteral("音乐控制"), true, "music.txt", ParagraphBreaks::All},
        {"Picture9", 2700, QStringLiteral("时间键入"), true, "time.txt", ParagraphBreaks::All},
        {"Picture11", 3048, QStringLiteral("中英文键入"), false, "glossary.txt", ParagraphBreaks::None},
        {"Picture12", 3396, QStringLiteral("词汇工具箱"), false, "vocabulary.txt", ParagraphBreaks::All},
    };
    return topics;
}

const HelpTopic* findHelpTopic(const QString& title)
{
    for (const HelpTopic& topic : helpTopics()) {
        if (topic.title == title)
            return &topic;
    }
    return nullptr;
}

QStringList helpParagraphs(const char* file, const QString& initial)
{
    QFile f(QStringLiteral(":/help/") + QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList paragraphs = text.split(QLatin1Char('\n'));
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
