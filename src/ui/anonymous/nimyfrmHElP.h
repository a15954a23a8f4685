#pragma once
#include "ui/window/SkinnedWindow.h"

class QPlainTextEdit;

namespace quillora {

class AppContext;
class PictureButton;

// nimyfrmHElP: the anonymous mode's short help, two topics in a scrolling text: an introduction and
// the detailed use of the default-style editor (the "操作" button the introduction points to).
class AnonymousHelpWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "nimyfrmHElP";
    static constexpr int TopicCount = 2;

    explicit AnonymousHelpWindow(AppContext& ctx);

    // Topic 1 or 2 into the text.
    void showTopic(int topic);
    int shownTopic() const { return m_topic; }
    // A topic as the window shows it: its heading, then each paragraph after a line break (CR LF).
    static QString topicText(int topic);

    QPlainTextEdit* Text1;
    PictureButton* Picture1; // topic 1
    PictureButton* Picture2; // topic 2, "操作"
    PictureButton* Picture3; // close

private:
    int m_topic = 1;
};

} // namespace quillora
