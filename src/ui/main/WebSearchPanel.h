#pragma once
#include "ui/window/FacedPanel.h"

#include <QString>
#include <QStringList>
#include <array>

class QLineEdit;

namespace quillora {

class PictureButton;
class PictureStore;
class ShellOpen;

// The addresses the web search panel opens: the maker's search page (ending in "q=", the typed words
// are appended to it) and the eight engine pages, each a results page for one fixed term.
struct WebSearchAddresses
{
    QString searchPage;
    std::array<QString, 8> engines; // Picture67, Picture68, Picture16, Picture17, Picture18, Picture19,
                                    // Picture20, Picture69
};

// ZMRpic: the web search panel. A search box whose words go to the maker's search page (by the search
// button or Enter), and eight buttons that each open one search engine's results for a fixed term in
// the desktop's default browser.
class WebSearchPanel : public FacedPanel
{
    Q_OBJECT
public:
    static constexpr int EngineCount = 8;

    WebSearchPanel(QWidget* parent, PictureStore& pictures, ShellOpen& shell, WebSearchAddresses addresses);

    // The engine buttons' designer names and captions, in the order of WebSearchAddresses::engines.
    static QString engineName(int index);

    QLineEdit* Text12;
    PictureButton* Picture71; // 搜索
    std::array<PictureButton*, EngineCount> engines;

private:
    void search();
    void open(const QString& address);

    ShellOpen& m_shell;
    WebSearchAddresses m_addresses;
};

} // namespace quillora
