/*
 * Builds the web search panel and sends its clicks to the shell. The search box and the search
 * button append the typed words to the configured search page. Each of the eight engine buttons
 * opens its own fixed address from WebSearchAddresses. The Engines table gives each button its
 * designer name, which also names its picture in the store, and its tooltip. Row i of the table
 * pairs with engines[i] of the addresses. Every address goes through open(), which hands a
 * tolerantly parsed URL to ShellOpen.
 */
#include "ui/main/WebSearchPanel.h"
#include "art/Style.h"
#include "library/PictureStore.h"
#include "platform/ShellOpen.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QLineEdit>
#include <QUrl>

namespace quillora {

namespace {

struct Engine
{
    const char* name;
    const char* toolTip;
};
// Sized by EngineCount, so a change to the count must add or drop rows here and in
// WebSearchAddresses::engines together.
const Engine Engines[WebSearchPanel::EngineCount] = {
    {"Picture67", "打开Google的一页搜索结果"},
    {"Picture68", "打开百度的一页搜索结果"},
    {"Picture16", "打开网易的一页搜索结果"},
    {"Picture17", "打开新浪的一页搜索结果"},
    {"Picture18", "打开腾讯（搜狗微信搜索）的一页搜索结果"},
    {"Picture19", "打开雅虎的一页搜索结果"},
    {"Picture20", "打开搜狐搜狗的一页搜索结果"},
    {"Picture69", "3721网络实名已停止服务：打开360搜索的一页搜索结果"},
};

} // namespace

// There is no bounds check, so index must lie in 0 to EngineCount - 1.
QString WebSearchPanel::engineName(int index)
{
    return QString::fromLatin1(Engines[index].name);
}

WebSearchPanel::WebSearchPanel(QWidget* parent, PictureStore& pictures, ShellOpen& shell,
                               WebSearchAddresses addresses)
    : FacedPanel(parent, QStringLiteral("ZMRpic"), pictures.picture(QStringLiteral("ZMRpic/Background")),
                 sizeTw(4980, 1575)),
      m_shell(shell), m_addresses(std::move(addresses))
{
    const ControlKit kit(this, pictures);
    Text12 = kit.flatBox(QStringLiteral("Text12"), {150, 465, 3480, 300},
                         {QColor(250, 252, 253), QColor(20, 40, 60), QColor(20, 40, 60), Qt::AlignCenter},
                         QStringLiteral("输入要搜索的词语，按回车或“搜索”"));
    Text12->setFont(art::uiFont(10.5));
    setFocusProxy(Text12);
    connect(Text12, &QLineEdit::returnPressed, this, &WebSearchPanel::search);

    Picture71 = kit.pictureButton({QStringLiteral("Picture71"),
                                   QStringLiteral("ZMRpic/Picture71"),
                                   {3780, 450},
                                   QStringLiteral("在网上搜索框中的词语"),
                                   [this] { search(); }});
    // Four buttons to a row: i = 5 gives x = 1200 + 1 * 915 = 2115 in the second row, at y = 1230.
    for (int i = 0; i < EngineCount; ++i) {
        const QString name = engineName(i);
        engines[size_t(i)] = kit.pictureButton({name,
                                                QStringLiteral("ZMRpic/") + name,
                                                {1200 + (i % 4) * 915, i < 4 ? 900 : 1230},
                                                QString::fromUtf8(Engines[i].toolTip),
                                                [this, i] { open(m_addresses.engines[size_t(i)]); }});
    }
}

void WebSearchPanel::search()
{
    // The words follow the search page as they were typed; the browser makes them an address.
    open(m_addresses.searchPage + Text12->text());
}

void WebSearchPanel::open(const QString& address)
{
    // TolerantMode takes the raw typed words, spaces included, instead of refusing the address as
    // strict parsing would.
    m_shell.open(QUrl(address, QUrl::TolerantMode));
}

} // namespace quillora
