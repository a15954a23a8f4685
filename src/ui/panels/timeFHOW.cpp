#include "ui/panels/timeFHOW.h"
#include "context/AppContext.h"
#include "library/PictureStore.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"

namespace quillora {

timeFHOW::timeFHOW(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), QStringLiteral("时间到"), ctx.pictures(),
                    ctx.dialogs(), Options{false, false, true})
{
    setSizeTw(4935, 4935);
    // A single click closes it, as its tooltip says; the window goes once the click has been handled.
    Picture1 = ControlKit(this, pictures())
                   .pictureButton({QStringLiteral("Picture1"),
                                   QStringLiteral("timeFHOW/Picture1"),
                                   {0, 0},
                                   QStringLiteral("单击可关闭"),
                                   [this] {
                                       hide();
                                       deleteLater();
                                   }});
    centreOn(ctx.screen());
}

} // namespace quillora
