#pragma once
#include "ui/help/Glossaries.h"
#include "ui/window/SkinnedWindow.h"

#include <QPointer>
#include <array>

class QComboBox;
class QLabel;

namespace quillora {

class AppContext;
class PictureButton;

// The glossary panel "常用中英文输入": five fixed Chinese-English glossaries, one shown at a time in a
// drop-down box; choosing an entry puts its Chinese part, its English part or the whole entry into the
// main window's body behind the selection, as the three mode lamps show. A small always-on-top window
// that stays loaded while the main window lives and hides when the main window hides.
class ZYWpicFORM : public SkinnedWindow
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "ZYWpicFORM";

    explicit ZYWpicFORM(AppContext& ctx);

    // `JWru` inserts chosenEntry into the main window's body by insertMode.
    void JWru();

    GlossaryInsertMode insertMode() const { return m_insertMode; }
    QString chosenEntry() const;
    // The box of the glossary now in view.
    QComboBox* shownBox() const;

    // --- controls ---
    std::array<QComboBox*, 5> boxes; // Combo2, Combo5, Combo6, Combo3, Combo4, in the glossaries' order
    std::array<PictureButton*, 5>
        choosers; // Picture1..Picture5: 一级域名 图书相关 航海相关 民用航空 游戏娱乐
    PictureButton* Picture6; // close
    PictureButton* Label1;   // 中英文加入
    PictureButton* Label2;   // 中文加入
    PictureButton* Label3;   // 英文加入
    QLabel* Label4;          // 设置：
    QLabel* Shape1;          // lamp of 中英文加入
    QLabel* Shape2;          // lamp of 中文加入
    QLabel* Shape3;          // lamp of 英文加入
    QLabel* jinRU;           // chosenEntry, never shown

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showGlossary(int index);
    void setInsertMode(GlossaryInsertMode mode);

    AppContext& m_ctx;
    GlossaryInsertMode m_insertMode = GlossaryInsertMode::ChineseOnly;
    QPointer<QWidget> m_mainWindow;
};

} // namespace quillora
