#pragma once
#include "ui/window/FacedPanel.h"
#include <QPixmap>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;

namespace quillora {

class PictureStore;
class PressDropButton;

// zychPIC: the vocabulary toolbox, the user's own list of words and sentences kept in tool.txt. New
// entries are typed into Text1 and added to List2; entries are deleted and the list saved with the
// three buttons; a double-click on an entry asks the main window to put it into the diary.
class VocabularyPanel : public FacedPanel
{
    Q_OBJECT
public:
    VocabularyPanel(QWidget* parent, PictureStore& pictures, QString listFile);

    // Reads tool.txt into the list (the main window's load). A missing file is an empty list; a file
    // that cannot be read leaves the list empty and is not overwritten by the next save, only by the
    // one after it, so the user has been told twice before it is replaced.
    void readList();
    void addEntry();
    void deleteEntry();
    void saveList();
    QStringList entries() const;

    QLineEdit* Text1;
    QListWidget* List2;
    PressDropButton* Label90; // add
    PressDropButton* Label67; // delete
    PressDropButton* Label91; // save
    QLabel* Label88;          // "总量："
    QLabel* Label89;          // the count

signals:
    void entryChosen(const QString& text);
    void status(const QString& text);

private:
    QString m_listFile;
    int m_count = 0;
    bool m_unreadable = false; // the file is there but could not be read
};

} // namespace quillora
