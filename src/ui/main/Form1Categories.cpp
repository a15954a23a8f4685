// The main window's categories: the names file, the skin and button scheme it carries, the category
// panel's selection and rename.
#include "context/AppContext.h"
#include "store/NamesFile.h"
#include "ui/main/CategoryPanel.h"
#include "ui/main/Form1.h"
#include "ui/window/PictureButton.h"

#include <QLineEdit>

namespace quillora {

void Form1::readNames()
{
    const QString path = m_ctx.layout().namesFile();
    const NamesFileContent content = readNamesFile(path);
    if (!content.ok) {
        m_namesRead = false;
        if (content.missing) {
            // A names file that went missing is made again with the defaults.
            writeNamesFile(path, namesFileText(CategoryNames::defaults(), SchemeStyle::Plain));
        } else {
            status(QStringLiteral("日记类型文件无法读取，现用默认的类型名称。"));
        }
        return;
    }
    m_namesRead = true;
    m_namesText = content.text;
    m_namesLines = content.lines;
    SkinCode = knownSkinCode(content.skinCode);
    ButtonScheme = knownButtonScheme(content.buttonScheme);
}

void Form1::applySkin()
{
    setFace(QStringLiteral("Form3/Skin") + SkinCode);
}

void Form1::applyButtonScheme()
{
    const auto give = [this](PictureButton* icon) {
        PressLook(icon, pictures(),
                  QStringLiteral("button2FRM/%1Scheme%2").arg(icon->objectName()).arg(ButtonScheme));
    };
    for (PictureButton* icon : toolbar)
        give(icon);
    for (PictureButton* icon : {Image25, Image26, Image27, Image28})
        give(icon);
    // The eight buttons of the column follow the scheme as well.
    for (PictureButton* button :
         {Picture2, Picture10, Picture3, Picture4, Picture5, Picture6, Picture7, Picture8})
        give(button);
}

void Form1::applyNames()
{
    if (!m_namesRead)
        return;
    switch (namesFileAge(m_namesLines)) {
    case NamesFileAge::Old: {
        dialogs().message(namesUpgradeMessage());
        QString error;
        if (!writeNamesFile(m_ctx.layout().namesFile(), upgradedNamesFileText(SkinCode, ButtonScheme),
                            &error))
            status(QStringLiteral("设置文件未能升级：") + error);
        break;
    }
    case NamesFileAge::Current:
        rjlbPIC->setNames(namesFromFile(m_namesText));
        rjlbPIC->Label43->setText(rjlbPIC->LZBXa[0]->text());
        break;
    case NamesFileAge::TenLines:
        break;
    }
}

QString Form1::categoryFolder(int index) const
{
    // The main window only ever lists the user's tree.
    return QStringLiteral("/user/%1/%2/").arg(UserTree, userFolderCode(index));
}

void Form1::selectCategory(int index)
{
    Liebiao(categoryFolder(index));
    xslB();
    rjlbPIC->Label43->setText(rjlbPIC->LZBXa[size_t(index)]->text());
    rjlbPIC->frameLabel(index);
    CategoryIndex = index;
    rjlbPIC->Label46->setText(QString::number(index));
}

void Form1::switchToCategoryOfEntry(int index)
{
    selectCategory(index);
    // Opened from elsewhere, the entry takes the window to its category: the status area's name says
    // so, since the next new entry goes there too.
    Label34->setText(rjlbPIC->Label43->text());
}

void Form1::renameCategory()
{
    // A pasted line break or other control character is no part of a name: the name is one line.
    const QString name = categoryNameLine(rjlbPIC->Text7->text());
    if (name.size() < 2)
        return;
    rjlbPIC->Text7->setText(name);
    rjlbPIC->setName(CategoryIndex, name);
    const CategoryNames names{SkinCode, ButtonScheme, rjlbPIC->names()};
    QString error;
    if (!writeNamesFile(m_ctx.layout().namesFile(), namesFileText(names, SchemeStyle::Plain), &error))
        status(QStringLiteral("日记类型方案未能保存：") + error);
    else
        status(QStringLiteral("日记类型方案已保存"));
    rjlbPIC->Label43->setText(name);
}

} // namespace quillora
