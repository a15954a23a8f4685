/*
 * Builds the transparent editor's glass face and controls, then, at load, takes the main window's
 * text into its body. A click on the command list arrives as a row, and runCommand maps each row
 * to an edit-menu action or a window action, so the row numbers depend on the order of
 * commandCaptions. The search passes the body text and m_searchScope to the program's shared
 * search state and selects the hit it returns. Repeat-insert reads a count leniently from Text1
 * and adds copies of Text2 at the selection. Minimising hands the window to a restore token found
 * by name.
 */
#include "ui/editors/TransparentEditor.h"
#include "art/Style.h"
#include "context/AppContext.h"
#include "platform/richtext/AppendToSelection.h"
#include "platform/richtext/RichTextControl.h"
#include "ui/window/CommandList.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"
#include "ui/window/RestoreToken.h"
#include "ui/window/Stacking.h"
#include "ui/window/StatusLine.h"
#include "ui/window/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <cmath>

namespace quillora {

namespace {

// The colour of the entry-name line's text.
const QColor NameGreen(0, 128, 0);
// The entry-name line's first text, which stays when showEntryName finds no name to show.
const QString NoStamp = QStringLiteral("0000年00月00日00时00分00秒");

// A number read leniently from a text: leading blanks skipped, a sign, digits with at most one decimal
// point, up to the first other character; 0 for a text without one.
double leadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    bool point = false;
    // At most one decimal point is taken: a second one ends the number, as any other character
    // does.
    while (i < text.size() && (text[i].isDigit() || (text[i] == QLatin1Char('.') && !point))) {
        point = point || text[i] == QLatin1Char('.');
        ++i;
    }
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace

const QStringList& TransparentEditor::commandCaptions()
{
    // Built once, on the first call. runCommand switches on the row, so inserting or reordering a
    // caption shifts every command after it.
    static const QStringList captions{
        QStringLiteral("最小化"),        QStringLiteral("前置"),         QStringLiteral("置后"),
        QStringLiteral("放大字体"),      QStringLiteral("缩小字体"),     QStringLiteral("字体综合设置"),
        QStringLiteral("文字颜色设置"),  QStringLiteral("文字加粗"),     QStringLiteral("文字斜体"),
        QStringLiteral("文字下划线"),    QStringLiteral("文字左对齐"),   QStringLiteral("文字居中"),
        QStringLiteral("文字右对齐"),    QStringLiteral("加入附件"),     QStringLiteral("加入WORD"),
        QStringLiteral("加入Excel表格"), QStringLiteral("清除全部内容"), QStringLiteral("绘制可编辑图像"),
        QStringLiteral("粘贴图片"),      QStringLiteral("至文章头"),     QStringLiteral("至文章尾"),
    };
    return captions;
}

TransparentEditor::TransparentEditor(AppContext& ctx)
    : StandaloneEditor(DesignerName, QStringLiteral("透明编辑器"), ctx, EditCommandSet::Layout::Transparent)
{
    setSizeTw(15000, 9285);
    setFace(QStringLiteral("FormNEW1/Face"));
    placeTw(Rich1, 3600, 1680, 9195, 6360);

    // The kit creates controls as children of this window and takes their pictures from this
    // window's store.
    const ControlKit kit(this, pictures());
    const TextLook onGlass{Qt::white};
    // A name too long for the line shows both its ends, the whole name in the tooltip.
    Label7 = kit.statusLine(QStringLiteral("Label7"), {2400, 520, 2655, 255}, {NameGreen});
    Label7->setElideMode(Qt::ElideMiddle);
    Label7->setText(NoStamp);
    Picture1 = kit.pictureButton({QStringLiteral("Picture1"),
                                  QStringLiteral("FormNEW1/Picture1"),
                                  {1080, 1120},
                                  QStringLiteral("返回主界面"),
                                  [this] { returnToMain(); }});
    Picture2 = kit.pictureButton({QStringLiteral("Picture2"),
                                  QStringLiteral("FormNEW1/Picture2"),
                                  {1560, 1120},
                                  QStringLiteral("透明度减小"),
                                  [this] { transparency().less(); }});
    Picture3 = kit.pictureButton({QStringLiteral("Picture3"),
                                  QStringLiteral("FormNEW1/Picture3"),
                                  {2040, 1120},
                                  QStringLiteral("透明度增加"),
                                  [this] { transparency().more(); }});
    Label6 =
        kit.label(QStringLiteral("Label6"), {2640, 1275, 1290, 255}, onGlass, QStringLiteral("输入搜索内容"));
    Text3 = kit.inputBox(QStringLiteral("Text3"), {3960, 1230, 2055, 285});
    Picture4 = kit.pictureButton(
        {QStringLiteral("Picture4"), QStringLiteral("FormNEW1/Picture4"), {6120, 1120}, {}, [this] {
             findNext();
         }});
    Label1 =
        kit.label(QStringLiteral("Label1"), {7080, 1275, 1290, 255}, onGlass, QStringLiteral("输入重复次数"));
    Text1 = kit.inputBox(QStringLiteral("Text1"), {8400, 1230, 375, 285}, QStringLiteral("此数字必须大于1"));
    Label2 =
        kit.label(QStringLiteral("Label2"), {8820, 1275, 1110, 255}, onGlass, QStringLiteral("输入重复内容"));
    Text2 = kit.inputBox(QStringLiteral("Text2"), {9960, 1230, 1815, 285});
    Picture5 = kit.pictureButton(
        {QStringLiteral("Picture5"), QStringLiteral("FormNEW1/Picture5"), {11880, 1120}, {}, [this] {
             repeatInsert();
         }});
    // Picture4 and Picture5 are given no tooltip, so they get accessible names instead.
    Picture4->setAccessibleName(QStringLiteral("搜索")); // the captions drawn on the two pictures
    Picture5->setAccessibleName(QStringLiteral("插入"));
    List1 = kit.listWell(QStringLiteral("List1"), {1080, 1680, 2370, 6510},
                         {QColor(250, 253, 253), QColor(20, 52, 60), QColor(30, 84, 96), 3,
                          QStringLiteral("2px 4px"), QStringLiteral("height: 19px;"), QColor(44, 112, 128)});
    // The row passed is the clicked item's index, which matches commandCaptions because the list
    // is filled from it at load.
    runCommandsOnChoice(List1, [this](QListWidgetItem* item) { runCommand(List1->row(item)); });

    // Load.
    transparency().setAtLoad(30);
    // Load order: transparency, centring, then the list. The name is shown before takeMainText
    // makes this body the diary body, and focus comes last so typing goes to the body.
    centreOn(ctx.screen());
    List1->addItems(commandCaptions());
    showEntryName();
    takeMainText();
    Rich1->setFocus();
}

void TransparentEditor::showEntryName()
{
    // The name the entry will be saved under in the main window, by its naming option.
    MainWindow* main = m_ctx.mainWindow();
    // Without a main window there is no name either, and the line keeps its first text.
    const std::optional<QString> name = main ? main->nameOfNextSave() : std::nullopt;
    if (!name)
        return; // neither option: the line keeps its first text
    // An empty name is shown as 未命名 rather than as a blank line.
    Label7->setText(name->isEmpty() ? QStringLiteral("未命名") : *name);
}

void TransparentEditor::runCommand(int row)
{
    // Any row outside 0 to 20 falls to the default case and does nothing.
    switch (row) {
    case 0:
        minimise();
        break;
    case 1:
        KeepOnTop(this);
        break;
    case 2:
        SendToBack(this);
        break;
    case 3:
    case 4:
        editCommands->stepFontSize(row == 3 ? 1 : -1);
        // Focus goes back to the body, since the click on the list moved it there.
        Rich1->setFocus();
        break;
    case 5:
        editCommands->fontDialog();
        break;
    case 6:
        editCommands->colourDialog();
        break;
    case 7:
        editCommands->toggleBold();
        break;
    case 8:
        editCommands->toggleItalic();
        break;
    case 9:
        editCommands->toggleUnderline();
        break;
    case 10:
        editCommands->align(0);
        break;
    case 11:
        editCommands->align(2);
        break;
    case 12:
        editCommands->align(1);
        break;
    case 13:
        editCommands->insertAttachment();
        break;
    case 14:
        // The three templates are inserted by file name through the edit command set.
        editCommands->insertTemplate(QStringLiteral("Doc1.doc"));
        break;
    case 15:
        editCommands->insertTemplate(QStringLiteral("1.xls"));
        break;
    case 16:
        // At once and without a question; Ctrl+Z brings the text back.
        Rich1->replaceText(QString());
        Rich1->setFocus();
        break;
    case 17:
        editCommands->insertTemplate(QStringLiteral("1.bmp"));
        break;
    case 18:
        editCommands->pastePicture();
        break;
    case 19:
    case 20:
        // A selection start of 0 puts the caret before the first character; the text's length puts
        // it after the last.
        Rich1->setSelStart(row == 19 ? 0 : int(Rich1->Text().size()));
        Rich1->setFocus();
        break;
    default:
        break;
    }
}

void TransparentEditor::findNext()
{
    const QString wanted = Text3->text();
    // The hit is 1-based, so 0 or below means none. A hit of 5 selects from index 4 for the length
    // of the wanted text.
    const int hit = m_ctx.state().search.next(m_searchScope, Rich1->Text(), wanted, findNextExactHit);
    if (hit > 0) {
        Rich1->setSelStart(hit - 1);
        Rich1->setSelLength(int(wanted.size()));
        Label6->setText(QStringLiteral("已搜索到．"));
    } else {
        Label6->setText(QStringLiteral("未找到"));
    }
    Rich1->setFocus();
}

void TransparentEditor::repeatInsert()
{
    // "2.7x" reads as 2.7, and a text with no leading number reads as 0.
    const double count = leadingNumber(Text1->text());
    // A count of zero or below inserts nothing; written as !(count > 0), the test also rejects
    // NaN.
    if (!(count > 0))
        return;
    // Rounded halves to even, then one copy more than the count says.
    const double rounded = std::nearbyint(count);
    // Under the default rounding mode: "2.5" rounds to 2 and gives 3 copies, "3.5" rounds to 4 and
    // gives 5, and "0.4" rounds to 0 and still gives 1. Any count of 32766 or more gives
    // MaxCopies, which also keeps huge values away from the int conversion.
    const int copies = rounded >= MaxCopies - 1 ? MaxCopies : int(rounded) + 1;
    // The copies are joined with nothing between them and added at the selection.
    AppendToSelection(Rich1, Text2->text().repeated(copies));
}

bool TransparentEditor::minimise()
{
    // The token knows whom it stands in for, so a click on it brings this window back as it was.
    auto* token = qobject_cast<RestoreToken*>(m_ctx.windows().window(QString::fromLatin1(TokenName)));
    // If no window has that name, or the one found is not a RestoreToken, this window stays as it
    // is.
    if (!token)
        return false;
    token->standInFor(this);
    return true;
}

} // namespace quillora
