#include "ui/panels/timeFHOW.h"
#include "context/AppContext.h"
#include "ui/window/PictureButton.h"
#include "ui/window/PictureStore.h"

namespace quillora {

timeFHOW::timeFHOW(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), ctx.pictures(), ctx.dialogs(),
                    Options{false, false, true})
{
    setSizeTw(4935, 4935);
    Picture1 = new PictureButton(this, QStringLiteral("Picture1"));
    Picture1->setPictures(pictures().picture(QStringLiteral("timeFHOW/Picture1")), QPixmap());
    Picture1->setGeometry(rect());
    Picture1->setToolTip(QStringLiteral("双击可关闭"));
    hand(Picture1);
    // A single click closes it; the window goes once the click has been handled.
    connect(Picture1, &PictureButton::clicked, this, [this] {
        hide();
        deleteLater();
    });
    centreOn(ctx.screen().size());
}

} // namespace quillora
