#include "ui/anonymous/AnonymousChooser.h"
#include "context/AppContext.h"
#include "store/DataLayout.h"
#include "store/NamesFile.h"
#include "store/TextUtil.h"
#include "ui/anonymous/AnonymousWindows.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"

#include <QDir>
#include <QMouseEvent>

namespace quillora {

namespace {

const QString Store = QStringLiteral("nimyFRM/");
const QColor LabelInk(26, 32, 74);

// The places the face is drawn for (twips): the labels' columns, the first row and the row pitch.
constexpr int FirstLabelY = 1170;
constexpr int RowPitch = 440;
constexpr int LabelWidth = 2220;
constexpr int LabelHeight = 285;
constexpr int ColumnX[] = {700, 4060};

QString categoryPicture(int index)
{
    return Store + QStringLiteral("Category%1").arg(index, 2, 10, QLatin1Char('0'));
}

} // namespace

AnonymousChooser::AnonymousChooser(AppContext& ctx)
    : SkinnedWindow(QString::fromLatin1(DesignerName), QStringLiteral("匿名日记类别"), ctx.pictures(),
                    ctx.dialogs(), Options{.draggable = true, .inTaskBar = false, .keepOnTop = true}),
      m_ctx(ctx)
{
    setSizeTw(7470, 5325);
    setFace(Store + QStringLiteral("Face"));
    setMouseTracking(true);

    const ControlKit kit(this, pictures());
    for (int i = 0; i < CategoryCount; ++i) {
        const int x = ColumnX[i / 9];
        const int y = FirstLabelY + RowPitch * (i % 9);
        PictureButton* label = kit.clickLabel({QStringLiteral("Label1[%1]").arg(i),
                                               {},
                                               {x, y, LabelWidth, LabelHeight},
                                               {},
                                               [this, i] { openCategory(i); }},
                                              {LabelInk, Qt::AlignCenter}, QStringLiteral("Label1"));
        PictureButton* picture = kit.pictureButton({QStringLiteral("Picture1[%1]").arg(i),
                                                    categoryPicture(i),
                                                    {x + LabelWidth + 60, y - 30},
                                                    {},
                                                    [this, i] { openCategory(i); }});
        for (PictureButton* control : {label, picture}) {
            control->setMouseTracking(true);
            connect(control, &PictureButton::entered, this, [this, i] { hover(i); });
        }
        picture->setAccessibleName(QStringLiteral("打开第%1类匿名日记").arg(i + 1));
        Label1[size_t(i)] = label;
        Picture1[size_t(i)] = picture;
    }

    Image1 = kit.pictureButton(
        {QStringLiteral("Image1"), {}, {1560, 675, 240, 240}, QStringLiteral("默认原始界面"), [this] {
             chooseStyle(Default);
         }});
    Image2 = kit.pictureButton(
        {QStringLiteral("Image2"), {}, {3540, 675, 240, 240}, QStringLiteral("古香古色"), [this] {
             chooseStyle(Antique);
         }});
    Picture2 = kit.pictureButton({QStringLiteral("Picture2"),
                                  Store + QStringLiteral("Exit"),
                                  {6150, 150},
                                  QStringLiteral("退出并返回"),
                                  [this] { exitToSignIn(); }});
    load();
}

void AnonymousChooser::load()
{
    // Topmost from the window's options; the hand cursor came with each control.
    centreOn(m_ctx.screen());
    readNames();
    chooseStyle(Default);
}

void AnonymousChooser::readNames()
{
    const NamesFileContent content = readNamesFile(m_ctx.layout().namesFile());
    // A names file that cannot be read names the buttons with the default names; an old one of ten lines
    // or fewer leaves the placeholders, as it leaves the main window's defaults alone.
    QStringList names = defaultCategoryNames();
    if (content.ok) {
        if (content.lines <= 10)
            return;
        names = namesFromFile(content.text);
    }
    for (int k = 0; k < CategoryCount; ++k)
        Label1[size_t(k)]->setText(names[k]);
}

void AnonymousChooser::hover(int index)
{
    for (int k = 0; k < CategoryCount; ++k)
        Picture1[size_t(k)]->showHover(k == index);
}

void AnonymousChooser::mouseMoveEvent(QMouseEvent* event)
{
    SkinnedWindow::mouseMoveEvent(event);
    // Moves over a button reach the window too; only the bare background puts every button back.
    if (!childAt(event->position().toPoint()))
        hover(-1);
}

void AnonymousChooser::chooseStyle(Style style)
{
    EditorStyle = style;
    const QPixmap on = pictures().picture(Store + QStringLiteral("StyleOn"));
    const QPixmap off = pictures().picture(Store + QStringLiteral("StyleOff"));
    Image1->setPictures(style == Default ? on : off, {});
    Image2->setPictures(style == Antique ? on : off, {});
}

QString AnonymousChooser::categoryFolder(int index) const
{
    return m_ctx.layout().absolute(
        DataLayout::relativeDiaryFolder(AnonymousTree, anonymousFolderCode(index)));
}

void AnonymousChooser::openCategory(int index)
{
    if (index < 0 || index >= CategoryCount)
        return;
    const QString editorName =
        EditorStyle == Antique ? anonymous::AntiqueEditorName : anonymous::DefaultEditorName;
    CategoryNumber = QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
    const QString folder = categoryFolder(index);
    // The anonymous folders belong to the installed layout; one that went missing is made again, so the
    // editor can list and save.
    QDir().mkpath(folder);
    m_ctx.state().signInMode = SignInMode::Anonymous;
    m_ctx.state().anonymousFolder = folder;
    QWidget* editor = requireWindow(m_ctx, editorName);
    auto* target = dynamic_cast<AnonymousEditor*>(editor);
    if (!target) {
        // No editor to go to: the chooser stays where it is.
        if (editor)
            qWarning("quillora: %s cannot be opened on a category", qPrintable(editorName));
        return;
    }
    hide();
    // The editor is up before it opens the category, so the question about text a crash left there
    // comes over the editor it belongs to, not over an empty screen.
    editor->show();
    editor->raise();
    editor->activateWindow();
    target->openCategory(Label1[size_t(index)]->text(), folder);
}

void AnonymousChooser::exitToSignIn()
{
    hide();
    if (QWidget* signIn = m_ctx.windows().window(anonymous::SignInName))
        signIn->show();
    unloadWhenIdle(m_ctx, this);
}

} // namespace quillora
