#pragma once
#include "library/Glossaries.h"
#include "ui/window/SkinnedWindow.h"

#include <QPointer>
#include <array>

class QComboBox;
class QLabel;

namespace quillora {

class Lamp;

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
    QComboBox* Combo2;       // 一级域名
    QComboBox* Combo5;       // 图书馆
    QComboBox* Combo6;       // 航海
    QComboBox* Combo3;       // 民用航空
    QComboBox* Combo4;       // 娱乐、马戏、游乐场、舞蹈
    PictureButton* Picture1; // 一级域名: shows Combo2
    PictureButton* Picture2; // 图书相关: shows Combo5
    PictureButton* Picture3; // 航海相关: shows Combo6
    PictureButton* Picture4; // 民用航空: shows Combo3
    PictureButton* Picture5; // 游戏娱乐: shows Combo4
    // The same boxes and their list-choice pictures in the glossaries' order.
    std::array<QComboBox*, 5> boxes;
    std::array<PictureButton*, 5> choosers;
    PictureButton* Picture6; // close
    PictureButton* Label1;   // 中英文加入
    PictureButton* Label2;   // 中文加入
    PictureButton* Label3;   // 英文加入
    QLabel* Label4;          // 设置：
    Lamp* Shape1;            // lamp of 中英文加入
    Lamp* Shape2;            // lamp of 中文加入
    Lamp* Shape3;            // lamp of 英文加入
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
