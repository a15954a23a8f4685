#include "platform/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace quillora {

void Dialogs::setParentWindow(QWidget* parent)
{
    m_parent = parent;
}

QWidget* Dialogs::parentWindow() const
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return m_parent && m_parent->isVisible() ? m_parent.data() : nullptr;
}

void QtDialogs::message(const QString& text, const QString& title, MessageIcon icon)
{
    QMessageBox box(parentWindow());
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Quillora") : title);
    box.setText(text);
    switch (icon) {
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::None:
        break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

SaveAnswer QtDialogs::askSaveChanges(const QString& text, const QString& title)
{
    QMessageBox box(parentWindow());
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Quillora") : title);
    box.setText(text);
    box.setIcon(QMessageBox::Question);
    QPushButton* save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("不保存"), QMessageBox::DestructiveRole);
    QPushButton* stay = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(stay);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    if (box.clickedButton() == discard)
        return SaveAnswer::Discard;
    return SaveAnswer::Stay;
}

// The colour button of the font dialog: a swatch of the colour and "颜色...", which opens the colour
// dialog; the colour chosen there is kept in \a colour.
static void addColourButton(QFontDialog& dialog, QColor& colour)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    if (!buttons)
        return;
    auto* pick = new QPushButton(QStringLiteral("颜色(&C)..."), buttons);
    pick->setObjectName(QStringLiteral("fontColour"));
    pick->setToolTip(QStringLiteral("文字的颜色"));
    const auto showSwatch = [pick, &colour] {
        QPixmap swatch(16, 16);
        swatch.fill(colour);
        pick->setIcon(QIcon(swatch));
    };
    showSwatch();
    QObject::connect(pick, &QPushButton::clicked, &dialog, [&dialog, &colour, showSwatch] {
        const QColor chosen = QColorDialog::getColor(colour, &dialog);
        if (chosen.isValid()) {
            colour = chosen;
            showSwatch();
        }
    });
    buttons->addButton(pick, QDialogButtonBox::ActionRole);
}

std::optional<FontChoice> QtDialogs::chooseFont(const FontChoice& initial)
{
    QFont font(initial.name);
    font.setPointSizeF(initial.pointSize > 0 ? initial.pointSize : 9.0);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    font.setUnderline(initial.underline);
    font.setStrikeOut(initial.strikeOut);
    // The dialog gets the face the text is drawn in ("Book", "Medium" ...): left to itself it looks for
    // a face called "Normal" or "Regular" and, in a family that names its upright face otherwise, picks
    // another one (an italic), so that OK without a change would change the text.
    const QFontInfo drawn(font);
    if (drawn.family().compare(initial.name, Qt::CaseInsensitive) == 0 && !drawn.styleName().isEmpty())
        font.setStyleName(drawn.styleName());
    QFontDialog dialog(parentWindow());
    if (initial.flags & FontChoice::TrueTypeOnly)
        dialog.setOption(QFontDialog::ScalableFonts); // the outline fonts, as close as fontconfig gets
    dialog.setCurrentFont(font);
    // With the effects shown the dialog offers the text's colour too, as the effects of a font dialog
    // do; Qt's has none, so a colour button joins its buttons.
    QColor colour = initial.color;
    if (initial.flags & FontChoice::Effects)
        addColourButton(dialog, colour);
    const QFont shown = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont chosen = dialog.selectedFont();
    // What the user left as the dialog showed it keeps the text's own value: the dialog offers whole
    // point sizes only (10.5 shows as 10 or 11), and in place of a family it lacks it shows a near one.
    const bool sameFace = chosen.styleName() == shown.styleName() && chosen.bold() == shown.bold() &&
                          chosen.italic() == shown.italic();
    FontChoice c = initial;
    c.color = colour;
    if (chosen.family() != shown.family())
        c.name = chosen.family();
    if (chosen.pointSizeF() != shown.pointSizeF())
        c.pointSize = chosen.pointSizeF();
    if (!sameFace) {
        c.bold = chosen.bold();
        c.italic = chosen.italic();
    }
    c.underline = chosen.underline();
    c.strikeOut = chosen.strikeOut();
    return c;
}

std::optional<QColor> QtDialogs::chooseColor(const QColor& initial)
{
    const QColor c = QColorDialog::getColor(initial, parentWindow());
    if (!c.isValid())
        return std::nullopt;
    return c;
}

// "图片|*.bmp;*.jpg|所有文件|*.*" becomes Qt's "图片 (*.bmp *.jpg);;所有文件 (*.*)".
static QStringList qtFilters(const QString& filter)
{
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // Linux file names are case-sensitive: "*.jpg" also offers "*.JPG".
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            patterns << pattern;
            if (pattern.toUpper() != pattern)
                patterns << pattern.toUpper();
            if (pattern.toLower() != pattern)
                patterns << pattern.toLower();
        }
        patterns.removeDuplicates();
        out << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(QLatin1Char(' ')));
    }
    return out;
}

std::optional<FileChoice> QtDialogs::openFile(const QString& title, const QString& filter, int filterIndex,
                                              const QString& directory)
{
    QFileDialog dlg(parentWindow(), title, directory);
    dlg.setFileMode(QFileDialog::ExistingFile);
    const QStringList filters = qtFilters(filter);
    dlg.setNameFilters(filters);
    if (filterIndex >= 1 && filterIndex <= filters.size())
        dlg.selectNameFilter(filters[filterIndex - 1]);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return FileChoice{dlg.selectedFiles().first(), int(filters.indexOf(dlg.selectedNameFilter())) + 1};
}

bool QtDialogs::askYesNo(const QString& text, const QString& title)
{
    QMessageBox box(parentWindow());
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Quillora") : title);
    box.setText(text);
    box.setIcon(QMessageBox::Question);
    QPushButton* yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    return box.clickedButton() == yes;
}

std::optional<QString> QtDialogs::saveFile(const QString& title, const QString& filter,
                                           const QString& suggestedPath)
{
    QFileDialog dlg(parentWindow(), title);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setNameFilters(qtFilters(filter));
    dlg.selectFile(suggestedPath);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().first();
}

bool QtDialogs::setUpPrinter(QPrinter& printer, const QString& title)
{
    QPrintDialog dlg(&printer, parentWindow());
    dlg.setWindowTitle(title);
    return dlg.exec() == QDialog::Accepted;
}

bool FakeDialogs::setUpPrinter(QPrinter& printer, const QString& title)
{
    opening();
    printRequests.push_back(title);
    const std::optional<QString> path = take(printAnswers);
    if (!path || path->isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*path);
    return true;
}

} // namespace quillora
