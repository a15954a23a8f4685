#pragma once
#include "ui/window/SkinnedWindow.h"

#include <QElapsedTimer>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace quillora {

class AppContext;
class DiaryIndex;
class PictureButton;

// SSfrm: the search across the whole diary. Every entry of the eighteen categories that holds all the
// typed words is listed as the user types, one line for each stretch of text around its hits (the
// category, the entry's name, the words marked); a click opens the entry in the main window at the hit.
// The texts come from an index beside the diary, brought up to date whenever the window opens or
// comes forward again.
class DiarySearchWindow : public SkinnedWindow
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "SSfrm";
    // Result lines shown at most; the count above the list still counts every hit.
    static constexpr int MaxLines = 500;

    explicit DiarySearchWindow(AppContext& ctx);
    ~DiarySearchWindow() override;

    // Brings the index up to date with the diary and searches again.
    void refresh();
    // Searches for what the search box holds and fills the list.
    void search();
    // Opens the result line of that row in the main window, the hit selected; false when the entry
    // could not be opened (the status line says why).
    bool openRow(int row);

    QLineEdit* Text1;        // the search words
    PictureButton* Picture1; // clear
    PictureButton* Picture2; // close
    QLabel* Label1;          // what was found
    QListWidget* List1;      // the result lines

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DiaryIndex& index();

    AppContext& m_ctx;
    std::unique_ptr<DiaryIndex> m_index;
    QStringList m_categoryNames;
    QString m_indexNote; // why the index file could not be kept, if it could not
    QElapsedTimer m_sinceRefresh;
};

} // namespace quillora
