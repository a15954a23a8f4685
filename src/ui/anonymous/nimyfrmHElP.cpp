/*
 * A help window that shows one of two topics read from resource files under ":/help/". topicLines
 * reads a file as UTF-8, turns its line ends into line feeds and drops empty lines at the end;
 * topicText joins the lines with CR LF; showTopic turns those back into line feeds for the
 * read-only text box and remembers the topic. The window opens on topic 1, and its close button
 * hides it and deletes it.
 */
#include "ui/anonymous/nimyfrmHElP.h"
#include "art/Style.h"
#include "context/AppContext.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QFile>
#include <QPlainTextEdit>

namespace quillora {

namespace {

// The topics live in UTF-8 data files compiled in from assets/help: the heading on the first line,
// then one paragraph a line.
const char* const TopicFiles[AnonymousHelpWindow::TopicCount] = {"anonymous-intro.txt",
                                                                 "anonymous-usage.txt"};

// Topics are numbered from 1, so topic 1 reads TopicFiles[0]; the caller keeps the number within
// 1..TopicCount. A file that cannot be opened is logged and yields no lines.
QStringList topicLines(int topic)
{
    QFile f(QStringLiteral(":/help/") + QString::fromLatin1(TopicFiles[topic - 1]));
    if (!f.open(QIODevice::ReadOnly)) {
        qCritical("The help file %s is not compiled into the program", TopicFiles[topic - 1]);
        return {};
    }
    QString text = QString::fromUtf8(f.readAll());
    // Normalising before the split keeps a "\r" from trailing each line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // "Title\nPara\n\n" splits into "Title", "Para", "", ""; the two empty ends are dropped, while
    // empty lines between paragraphs stay.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

AnonymousHelpWindow::AnonymousHelpWindow(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), QStringLiteral("匿名帮助"), ctx.pictures(),
                    ctx.dialogs(), Options{true, false, true})
{
    setSizeTw(4800, 3000);
    setFace(QStringLiteral("nimyPIC/HelpFace"));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFont(art::uiFont(9));
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placeTw(Text1, 50, 510, 4695, 2415);

    const ControlKit kit(this, pictures());
    Picture1 = kit.pictureButton({QStringLiteral("Picture1"),
                                  QStringLiteral("nimyPIC/HelpTopic1"),
                                  {2900, 50},
                                  QStringLiteral("匿名用户使用帮助简介"),
                                  [this] { showTopic(1); }});
    Picture2 = kit.pictureButton({QStringLiteral("Picture2"),
                                  QStringLiteral("nimyPIC/HelpTopic2"),
                                  {3650, 50},
                                  QStringLiteral("详细使用方法"),
                                  [this] { showTopic(2); }});
    Picture3 = kit.pictureButton({QStringLiteral("Picture3"),
                                  QStringLiteral("nimyPIC/HelpClose"),
                                  {4390, 50},
                                  QStringLiteral("关闭帮助"),
                                  [this] {
                                      // Deletion waits for the event loop, so the click handler
                                      // finishes before the window goes.
                                      hide();
                                      deleteLater();
                                  }});

    centreOn(ctx.screen());
    // The box starts filled with the first topic.
    showTopic(1);
}

QString AnonymousHelpWindow::topicText(int topic)
{
    // A topic outside 1..TopicCount gives an empty text.
    if (topic < 1 || topic > TopicCount)
        return {};
    const QStringList lines = topicLines(topic);
    if (lines.isEmpty())
        return {};
    // Lines are joined without a trailing line end: "A" and "B" give "A\r\nB".
    QString text = lines.first();
    for (qsizetype i = 1; i < lines.size(); ++i)
        text += QStringLiteral("\r\n") + lines[i];
    return text;
}

void AnonymousHelpWindow::showTopic(int topic)
{
    // An out-of-range topic changes neither m_topic nor the shown text.
    if (topic < 1 || topic > TopicCount)
        return;
    m_topic = topic;
    Text1->setPlainText(topicText(topic).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

} // namespace quillora
