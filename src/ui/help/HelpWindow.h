#pragma once
#include "ui/help/HelpTopics.h"
#include "ui/window/SkinnedWindow.h"

#include <QString>

class QLabel;

namespace quillora {

class AppContext;
class PictureButton;

// What the help window takes from the settings: the initial credentials its sign-in topic names and
// the two pages of the advertisement panel.
struct HelpSettings
{
    QString initialName;
    QString initialPassword;
    QString productPage;
    QString downloadPage;
};

// HELP, the help window: one topic at a time as a long text in a frame, chosen with the column of topic
// buttons; the text scrolls by moving its top. Always on top, centred, not draggable.
class HelpWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "HELP";
    HelpWindow(AppContext& ctx, HelpSettings settings);

    // The sign-in window's opener: shown, centred across, filled with 登陆简介.
    void showSignInTopic(int screenWidth);
    // The main window's opener: shown and centred across; the topic last shown stays.
    void showCentredAcross(int screenWidth);

    // The topic text exactly as it is set (line breaks as CR LF).
    const QString& topicText() const { return m_text; }
    int textTopTw() const { return m_textTop; }
    void setTextTopTw(int top);
    void showTopic(HelpTopicId id);

private:
    void setTopicText(const QString& text);
    QString topicText(const HelpTopic& topic) const;
    void openLink(const QString& address);

    AppContext& m_ctx;
    HelpSettings m_settings;
    QString m_text;
    int m_textTop = 0;

    QWidget* Picture13 = nullptr;       // the text frame
    QLabel* Label1 = nullptr;           // the topic text
    PictureButton* Image1 = nullptr;    // scroll on
    PictureButton* Image2 = nullptr;    // scroll back
    PictureButton* Image3 = nullptr;    // back to the start
    QLabel* Picture15 = nullptr;        // the advertisement panel
    PictureButton* Label2 = nullptr;    // 软件详细介绍
    PictureButton* Label3 = nullptr;    // 软件下载地址
    PictureButton* Picture16 = nullptr; // 精品软件
    PictureButton* Picture1 = nullptr;  // 退出帮助
};

} // namespace quillora
