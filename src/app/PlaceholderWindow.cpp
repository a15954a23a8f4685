#include "app/PlaceholderWindow.h"
#include "art/Painters.h"
#include "context/AppContext.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

namespace quillora {

PlaceholderWindow::PlaceholderWindow(AppContext& ctx, const QString& designerName, int widthTw, int heightTw)
    : SkinnedWindow(designerName, ctx.pictures(), ctx.dialogs())
{
    // The size is set before the face is painted, since the panel is painted at size().
    setSizeTw(widthTw, heightTw);
    setFace(QPixmap::fromImage(art::panel(size(), designerName, art::tints::classicBlue())));
    // Its button is painted for it: a placeholder has no pictures in the store.
    PictureButton* close =
        ControlKit(this, ctx.pictures()).pictureButton({QStringLiteral("CloseButton"), {}, {}, {}, [&ctx] {
                                                            // The lambda holds ctx by reference, so the context
                                                            // must outlive the button.
                                                            ctx.endProgram();
                                                        }});
    const QSize buttonSize = sizeTw(1080, 270);
    close->setPictures(
        QPixmap::fromImage(art::button(buttonSize, QStringLiteral("退出"), art::tints::classicBlue())),
        QPixmap::fromImage(art::button(buttonSize, QStringLiteral("退出"), art::tints::classicBlue(),
                                       art::ButtonState::Pressed)));
    // The button sits 16 pixels in from the right and bottom edges. For example, a 400×300 window
    // with a 72×18 button puts it at (312, 266).
    close->setGeometry(
        QRect(QPoint(width() - buttonSize.width() - 16, height() - buttonSize.height() - 16), buttonSize));
    // Centring comes last, once the window's size is final.
    centreOn(ctx.screen().size());
}

} // namespace quillora
