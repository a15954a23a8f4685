#pragma once
#include "store/Categories.h"
#include "ui/window/SkinnedWindow.h"

#include <array>

namespace quillora {

class AppContext;
class PictureButton;

// nimyFRM, the anonymous category chooser: the hub of the anonymous mode. The person picks one of the
// eighteen categories and one of two editor styles; the chooser hides and opens the editor of that style
// on the category's folder below /user/usera/. Both editors come back here when they close; the exit
// button leads back to the sign-in window and unloads the chooser.
class AnonymousChooser : public SkinnedWindow
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "nimyFRM";

    enum Style { Default = 1, Antique = 2 };

    explicit AnonymousChooser(AppContext& ctx);

    // Opens the editor of the current style on category index (0..17).
    void openCategory(int index);
    // The folder a category of the anonymous tree lives in: <program folder>/user/usera/c03NNa/.
    QString categoryFolder(int index) const;

    int EditorStyle = Default;
    QString CategoryNumber; // the chosen index + 1, two digits ("01".."18")

    std::array<PictureButton*, CategoryCount> Label1{};   // the captions
    std::array<PictureButton*, CategoryCount> Picture1{}; // the picture buttons
    PictureButton* Image1 = nullptr;                      // style marker 默认原始界面
    PictureButton* Image2 = nullptr;                      // style marker 古香古色
    PictureButton* Picture2 = nullptr;                    // exit 退出并返回

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void load();
    void readNames();
    void hover(int index); // -1: every button back to normal
    void chooseStyle(Style style);
    void exitToSignIn();

    AppContext& m_ctx;
};

} // namespace quillora
