/*
 * Builds the numbered-lines panel: five input boxes whose text feeds generateNumberedLines, plus
 * buttons that generate, reset, close or emit signals the window handles. The boxes are filled
 * from a default-constructed NumberedLinesRequest at construction and on each reset, so both share
 * the generator's starting values. generate passes the boxes' text in the request's field order. A
 * refusal shows as a warning dialog; otherwise the lines are appended at the end of the body.
 */
#include "ui/anonymous/NumberedLinesPanel.h"
#include "library/PictureStore.h"
#include "platform/Dialogs.h"
#include "platform/richtext/AppendToSelection.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/anonymous/NumberedLines.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QLabel>
#include <QLineEdit>

namespace quillora {

NumberedLinesPanel::NumberedLinesPanel(QWidget* parent, const QString& designerName, PictureStore& pictures,
                                       Dialogs& dialogs, RichTextControl* body)
    : FacedPanel(parent, designerName, pictures.picture(QStringLiteral("nimyFRM1/NumberedLinesPanel")),
                 sizeTw(4800, 2550)),
      m_dialogs(dialogs), m_body(body)
{
    const ControlKit kit(this, pictures);
    // Rectangles are in twips; Text5, Text6 and Text7 are half as wide as the two text boxes
    // above.
    Text3 = kit.inputBox(QStringLiteral("Text3"), {1500, 480, 1800, 285});
    Text4 = kit.inputBox(QStringLiteral("Text4"), {1500, 840, 1800, 285});
    Text5 = kit.inputBox(QStringLiteral("Text5"), {1500, 1200, 900, 285});
    Text6 = kit.inputBox(QStringLiteral("Text6"), {3600, 1200, 900, 285});
    Text7 = kit.inputBox(QStringLiteral("Text7"), {1500, 1560, 900, 285});
    Label7 = kit.label(QStringLiteral("Label7"), {2500, 1560, 2000, 285}, {QColor(150, 40, 60)},
                       QStringLiteral("数字应由小到大"));

    // Every button picture name is prefixed with "nimyFRM1/".
    const auto button = [&kit](const char* name, const char* picture, PlaceTw at, const QString& tip,
                               std::function<void()> action) {
        return kit.pictureButton({QString::fromLatin1(name),
                                  QStringLiteral("nimyFRM1/") + QString::fromLatin1(picture), at, tip,
                                  std::move(action)});
    };
    Picture25 = button("Picture25", "Generate", {3510, 465}, QStringLiteral("按上面的设置生成编号行"),
                       [this] { generate(); });
    Picture26 =
        button("Picture26", "Reset", {3510, 825}, QStringLiteral("恢复初始设置"), [this] { reset(); });
    Picture27 = button("Picture27", "WordObject", {120, 2070},
                       QStringLiteral("如果您的机器里装有office的word，可以点击这里"),
                       [this] { emit wordObjectClicked(); });
    Picture28 = button("Picture28", "PaintObject", {1710, 2070}, QStringLiteral("插入可编辑的画笔图画"),
                       [this] { emit paintObjectClicked(); });
    Picture29 = button("Picture29", "LinesClose", {3630, 2070}, QStringLiteral("关闭"), [this] { hide(); });
    // Called last, so the boxes exist when it fills them.
    reset();
}

void NumberedLinesPanel::reset()
{
    // Default members give empty before and after, first 1, last 10 and gap 0.
    const NumberedLinesRequest start;
    Text3->setText(start.before);
    Text4->setText(start.after);
    Text5->setText(start.first);
    Text6->setText(start.last);
    Text7->setText(start.gap);
}

void NumberedLinesPanel::generate()
{
    // Aggregate initialisation follows NumberedLinesRequest's member order, before, after, first,
    // last, gap, so the boxes must stay in that order.
    const NumberedLines lines =
        generateNumberedLines({Text3->text(), Text4->text(), Text5->text(), Text6->text(), Text7->text()});
    if (!lines.ok) {
        m_dialogs.message(lines.refusal, QStringLiteral("生成编号行"), MessageIcon::Warning);
        return;
    }
    // ok with empty text means the range held no numbers, e.g. first 5, last 1, gap 0; nothing is
    // appended and no message appears.
    if (lines.text.isEmpty())
        return;
    // At the end of the body, after whatever it holds, formatting and pictures included.
    m_body->setSelStart(int(m_body->Text().size()));
    AppendToSelection(m_body, lines.text);
    m_body->setFocus();
}

} // namespace quillora
