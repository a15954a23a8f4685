#include "app/PlaceholderWindow.h"
#include "art/Painters.h"
#include "context/AppContext.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

namespace quillora {

PlaceholderWindow::PlaceholderWindow(AppContext& ctx, const QString& designerName, int widthTw, int heightTw)
    : SkinnedWindow(designerName, ctx.pictures(), ctx.dialogs())
{
    setSizeTw(widthTw, heightTw);
    setFace(QPixmap::fromImage(art::panel(size(), designerName, art::tints::classicBlue())));
    auto* close = new PictureButton(this, QStringLiteral("CloseButton"));
    const QSize buttonSize = sizeTw(1080, 270);
    close->setPictures(
        QPixmap::fromImage(art::button(buttonSize, QStringLiteral("退出"), art::tints::classicBlue())),
        QPixmap::fromImage(art::button(buttonSize, QStringLiteral("退出"), art::tints::classicBlue(),
                                       art::ButtonState::Pressed)));
    close->setGeometry(
        QRect(QPoint(width() - buttonSize.width() - 16, height() - buttonSize.height() - 16), buttonSize));
    hand(close);
    connect(close, &PictureButton::clicked, this, [&ctx] { ctx.endProgram(); });
    centreOn(ctx.screen().size());
}

} // namespace quillora
