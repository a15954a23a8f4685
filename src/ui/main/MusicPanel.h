#pragma once
#include "ui/window/FacedPanel.h"

#include <QString>
#include <array>

class QFrame;
class QLabel;

namespace quillora {

class MusicPlayer;
class PictureButton;
class PictureStore;

// yyPIC: the small music panel. Sixteen piece buttons (the title of each is its tooltip), the title of
// the chosen piece, and a play and a stop button. Choosing a piece does not start it; play starts the
// chosen piece from its beginning, in place of whatever plays.
class MusicPanel : public FacedPanel
{
    Q_OBJECT
public:
    static constexpr int PieceCount = 16;

    MusicPanel(QWidget* parent, PictureStore& pictures, MusicPlayer& music);

    static QString title(int piece); // 1..16
    // The hint shown when a piece cannot be opened.
    static QString openFailedHint();

    std::array<PictureButton*, PieceCount> Image42; // the piece buttons, piece 1 first
    QLabel* Label94;                                // the chosen piece's title
    PictureButton* Picture83;                       // 播放
    PictureButton* Picture84;                       // 停止
    QFrame* chosenFrame;                            // rings the chosen piece's button

private:
    void choose(int piece);
    void play();

    MusicPlayer& m_music;
    int m_chosen = 0;
};

} // namespace quillora
