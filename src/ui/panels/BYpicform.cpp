/*
 * Builds the spare-text window and moves text between its three plain boxes and the diary body.
 * The constructor lays out three columns, each a spare box over a free rich box, with an import
 * and an export button. The close button only hides the window, so the boxes keep their text.
 * Import replaces a box's text with the body's whole text, and export adds the box's text at the
 * body's selection. Both do nothing when the context has no diary body. The body's text ends lines
 * with CR LF and the boxes use LF, so every crossing converts the line ends.
 */
#include "ui/panels/BYpicform.h"
#include "art/Style.h"
#include "context/AppContext.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QPlainTextEdit>

namespace quillora {

BYpicform::BYpicform(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), QStringLiteral("备用文本控制"), ctx.pictures(),
                    ctx.dialogs(), Options{true, false, true}),
      m_ctx(ctx)
{
    setSizeTw(4950, 4665);
    setFace(QStringLiteral("BYpicform/Face"));

    const ControlKit kit(this, pictures());
    // Left edges of the three columns in twips; import sits at the column's edge and export 735
    // twips to its right.
    const int columns[] = {240, 1815, 3405};
    // These tables share the column index, so spare[i], spareNames[i] and rich[i] describe one
    // column, and column 3 is Text14.
    QPlainTextEdit** spare[] = {&Text15, &Text16, &Text14};
    const char* spareNames[] = {"Text15", "Text16", "Text14"};
    RichTextControl** rich[] = {&Rich1, &Rich2, &Rich3};
    // Two buttons per column: column i fills buttons[2i] and buttons[2i+1], so column 2 gets
    // Picture79 and Picture80.
    PictureButton** buttons[] = {&Picture75, &Picture76, &Picture77, &Picture78, &Picture79, &Picture80};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QPlainTextEdit(this);
        box->setObjectName(QString::fromLatin1(spareNames[i]));
        box->setFont(art::uiFont(9));
        placeTw(box, columns[i], 660, 1455, 735);
        *spare[i] = box;

        auto* free = new RichTextControl(this);
        free->setObjectName(QStringLiteral("Rich%1").arg(i + 1));
        free->setFont(art::uiFont(9));
        placeTw(free, columns[i], 2100, 1455, 2520);
        *rich[i] = free;

        // 导入 and 导出 under each spare box.
        *buttons[2 * i] = kit.pictureButton({QStringLiteral("Picture%1").arg(75 + 2 * i),
                                             QStringLiteral("BYpicform/Import"),
                                             {columns[i], 1420},
                                             {},
                                             [this, box] { importInto(box); }});
        *buttons[2 * i + 1] = kit.pictureButton({QStringLiteral("Picture%1").arg(76 + 2 * i),
                                                 QStringLiteral("BYpicform/Export"),
                                                 {columns[i] + 735, 1420},
                                                 {},
                                                 [this, box] { exportFrom(box); }});
        // Their captions are drawn on the pictures; a screen reader reads them from here.
        const QString boxName = QStringLiteral("备用箱") + QStringList{"一", "二", "三"}[i];
        (*buttons[2 * i])->setAccessibleName(boxName + QStringLiteral("：导入"));
        (*buttons[2 * i + 1])->setAccessibleName(boxName + QStringLiteral("：导出"));
    }

    Picture1 = kit.pictureButton({QStringLiteral("Picture1"),
                                  QStringLiteral("BYpicform/Close"),
                                  {4620, 40},
                                  QStringLiteral("关闭"),
                                  [this] { hide(); }});
}

RichTextControl* BYpicform::diaryBody() const
{
    return m_ctx.diaryBody();
}

QString BYpicform::boxText(const QPlainTextEdit* box)
{
    return box->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void BYpicform::importInto(QPlainTextEdit* box)
{
    if (RichTextControl* body = diaryBody())
        box->setPlainText(body->Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void BYpicform::exportFrom(const QPlainTextEdit* box)
{
    if (RichTextControl* body = diaryBody())
        AppendToSelection(body, boxText(box));
}

void BYpicform::appendToBox3(const QString& text)
{
    QTextCursor end(Text14->document());
    end.movePosition(QTextCursor::End);
    // Inserts at the end of the document through its own cursor, turning incoming CR LF into the
    // box's LF.
    end.insertText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

} // namespace quillora
