/*
 * Shows one numbered spare box held in the anonymous store: its plain text in an editable plain
 * area and its rich text in a rich area. showBox sets the box number and the editor body that the
 * other buttons use, so it runs before them. Take and put move plain text between the body and the
 * plain area; store writes both areas back to the box's slot and hides the window. Text is held in
 * the store with CR LF line ends and shown in the plain area with single line feeds.
 */
#include "ui/anonymous/nimyBKfrm.h"
#include "art/Style.h"
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/anonymous/AnonymousSideWindows.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace quillora {

namespace {

// The program's texts end lines with CR LF; the plain area shows them as lines of its own.
QString toBoxLines(QString text)
{
    // For example "a\r\nb" becomes "a\nb".
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString fromBoxLines(const QPlainTextEdit* box)
{
    // The reverse step: each line feed of the plain area becomes CR LF, so "a\nb" is stored as
    // "a\r\nb".
    return box->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

} // namespace

SpareBoxWindow::SpareBoxWindow(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), QStringLiteral("备用箱"), ctx.pictures(),
                    ctx.dialogs(), Options{true, false, true}),
      m_ctx(ctx)
{
    setSizeTw(4800, 5280);
    setFace(QStringLiteral("nimyPIC/SpareBoxFace"));
    const ControlKit kit(this, pictures());

    Label1 = kit.label(QStringLiteral("Label1"), {150, 60, 270, 270},
                       {Qt::white, Qt::AlignCenter, 10.5, true}, QStringLiteral("1"));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(art::uiFont(9));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFrameShape(QFrame::NoFrame);
    placeTw(Text1, 100, 570, 4575, 2055);

    Label2 =
        kit.label(QStringLiteral("Label2"), {120, 2700, 4605, 270}, {QColor(255, 230, 0), Qt::AlignCenter},
                  QStringLiteral("超级备用箱（可拖动文本以及图片实现导入导出）"));
    // A filled black window background keeps the yellow caption readable over the face picture.
    Label2->setAutoFillBackground(true);
    QPalette black = Label2->palette();
    black.setColor(QPalette::Window, Qt::black);
    Label2->setPalette(black);

    Rich1 = new RichTextControl(this);
    Rich1->setObjectName(QStringLiteral("Rich1"));
    Rich1->setFont(art::uiFont(9));
    Rich1->setFrameShape(QFrame::NoFrame);
    placeTw(Rich1, 120, 3000, 4605, 2235);

    Picture1 = kit.pictureButton({QStringLiteral("Picture1"),
                                  QStringLiteral("nimyPIC/SpareTake"),
                                  {2880, 60},
                                  QStringLiteral("把日记的文字取到这里"),
                                  [this] { takeFromEditor(); }});
    Picture2 = kit.pictureButton({QStringLiteral("Picture2"),
                                  QStringLiteral("nimyPIC/SparePut"),
                                  {3600, 60},
                                  QStringLiteral("把这里的文字接在日记的后面"),
                                  [this] { putIntoEditor(); }});
    Picture3 = kit.pictureButton({QStringLiteral("Picture3"),
                                  QStringLiteral("nimyPIC/SpareStore"),
                                  {4320, 60},
                                  QStringLiteral("存入备用箱并关闭"),
                                  [this] { storeAndClose(); }});

    centreOn(ctx.screen());
}

void SpareBoxWindow::showBox(int number, RichTextControl* body)
{
    // m_body is a QPointer, so if that body is destroyed it reads null and take and put do
    // nothing.
    m_number = number;
    m_body = body;
    // Box numbers start at 1 and store slots at 0: box 1 reads slot 0.
    const AnonymousStore* boxes = anonymous::store(m_ctx);
    Label1->setText(QString::number(number));
    Text1->setPlainText(toBoxLines(boxes->plainText(number - 1)));
    Rich1->setText(boxes->richText(number - 1));
    // Raising as well as showing brings a window that is already open above the editor.
    show();
    raise();
}

void SpareBoxWindow::takeFromEditor()
{
    // The plain area is replaced wholly; the rich area is left as it is.
    if (m_body)
        Text1->setPlainText(toBoxLines(bodyPlainText(m_body)));
}

void SpareBoxWindow::putIntoEditor()
{
    // The body becomes plain text: its own text, then the plain area's, as one step the user can undo.
    if (m_body)
        m_body->replaceText(bodyPlainText(m_body) + fromBoxLines(Text1));
}

// Both slots are written each time, changed or not; before any showBox, m_number is 1, so slot 0
// is written.
void SpareBoxWindow::storeAndClose()
{
    AnonymousStore* boxes = anonymous::store(m_ctx);
    boxes->setPlainText(m_number - 1, fromBoxLines(Text1));
    boxes->setRichText(m_number - 1, Rich1->Text());
    hide();
}

} // namespace quillora
