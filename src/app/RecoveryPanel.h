#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;

namespace quillora {

class AppContext;
class PictureButton;

// mmhfPIC, the sign-in window's panel for a forgotten password of an encrypted diary: the recovery
// code shown when the encryption was turned on opens the diary key, which is wrapped again for a new
// password typed twice; the settings then keep that password's hash. The user then signs in with it.
class RecoveryPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char* DesignerName = "mmhfPIC";
    RecoveryPanel(AppContext& ctx, QWidget* parent);

private:
    void confirm();
    void closePanel();

    AppContext& m_ctx;
    QLabel* Label1;          // what to type, then what happened
    QLineEdit* Text1;        // the recovery code
    QLineEdit* Text2;        // the new password
    QLineEdit* Text3;        // the new password again
    PictureButton* Picture1; // 确认输入
    PictureButton* Picture2; // 关闭
};

} // namespace quillora
