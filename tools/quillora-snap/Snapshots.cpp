#include "Snapshots.h"
#include "app/context/AppContext.h"
#include "ui/main/Form1.h"
#include "ui/main/ListPanel.h"
#include "ui/window/PictureButton.h"

#include <QDir>
#include <QFile>

namespace quillora {

namespace {

// The main window as a signed-in user sees it, with a few entries in category 0.
Form1* signedInMainWindow(AppContext& ctx)
{
    ctx.state().signInMode = QStringLiteral("userb");
    const QString folder = ctx.layout().absolute(QStringLiteral("/user/userb/c0301a/"));
    for (const char* name :
         {"2010年09月02日18时42分06秒.mmi", "2010年09月03日21时05分40秒.mmi", "旅行随笔"}) {
        QFile f(QDir(folder).filePath(QString::fromUtf8(name)));
        if (f.open(QIODevice::WriteOnly))
            f.write("{\\rtf1\\ansi x}");
    }
    return ctx.windows().get<Form1>();
}

} // namespace

std::vector<Snapshot> extraSnapshots()
{
    return {
        {QStringLiteral("Form1-list"),
         [](AppContext& ctx) -> QWidget* {
             Form1* w = signedInMainWindow(ctx);
             if (w) {
                 w->Picture4->clicked();
                 w->lbPIC->select(QStringLiteral("旅行随笔"));
             }
             return w;
         }},
        {QStringLiteral("Form1-categories"),
         [](AppContext& ctx) -> QWidget* {
             Form1* w = signedInMainWindow(ctx);
             if (w)
                 w->toolbar[6]->clicked();
             return w;
         }},
    };
}

} // namespace quillora
