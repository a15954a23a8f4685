/*
 * Builds the music panel from a table of pieces, each with a title and a button position, and
 * passes play and stop on to the shared MusicPlayer. Choosing a piece never starts it: choose only
 * records the piece's 1-based number in m_chosen, shows its title and moves a ring over its
 * button. play passes m_chosen, which is 0 until the first choice, and the open-failure hint to
 * MusicPlayer::start.
 */
#include "ui/main/MusicPanel.h"
#include "library/PictureStore.h"
#include "media/MusicPlayer.h"
#include "ui/window/ControlKit.h"
#include "ui/window/PictureButton.h"
#include "ui/window/Twips.h"

#include <QFrame>

namespace quillora {

namespace {

struct Piece
{
    const char* title;
    int x;
    int y;
};
// Entry piece - 1 holds piece number piece. Pieces 1-8 form the row at y 360 and pieces 9-16 the
// row at y 720, in the same x columns.
const Piece Pieces[MusicPanel::PieceCount] = {
    {"国外流行金曲", 600, 360},   {"半梦半醒之间", 1148, 360},
    {"但愿人长久", 1696, 360},    {"小城故事", 2244, 360},
    {"星秀传说", 2792, 360},      {"似水年华", 3340, 360},
    {"风雨无阻", 3888, 360},      {"阳光路上", 4440, 360},
    {"水边的阿迪丽娜", 600, 720}, {"莫扎特交响乐作品第40号", 1148, 720},
    {"春夏秋冬", 1696, 720},      {"致爱丽丝", 2244, 720},
    {"望江南", 2792, 720},        {"留住这时光", 3340, 720},
    {"圣母颂", 3888, 720},        {"长流不息", 4440, 720},
};

} // namespace

QString MusicPanel::title(int piece)
{
    // Checked against 1..PieceCount, so 0 (nothing chosen) or 17 gives "".
    return piece >= 1 && piece <= PieceCount ? QString::fromUtf8(Pieces[piece - 1].title) : QString();
}

QString MusicPanel::openFailedHint()
{
    return QStringLiteral(
        "尽量把软件解压到文件名在7个字符以内而且是拼音或英文的文件夹中，否则播放可能有影响。。");
}

MusicPanel::MusicPanel(QWidget* parent, PictureStore& pictures, MusicPlayer& music)
    : FacedPanel(parent, QStringLiteral("yyPIC"), pictures.picture(QStringLiteral("yyPIC/Background")),
                 sizeTw(4935, 1470)),
      m_music(music)
{
    const ControlKit kit(this, pictures);
    for (int n = 1; n <= PieceCount; ++n) {
        const Piece& p = Pieces[n - 1];
        // n is 1-based. The object name uses n - 1 (Image42[0] for n = 1), while the picture key
        // uses n in two digits ("yyPIC/Piece01").
        Image42[size_t(n - 1)] =
            kit.pictureButton({QStringLiteral("Image42[%1]").arg(n - 1),
                               QStringLiteral("yyPIC/Piece%1").arg(n, 2, 10, QLatin1Char('0')),
                               {p.x, p.y},
                               title(n),
                               [this, n] { choose(n); }});
    }
    Label94 = kit.label(QStringLiteral("Label94"), {720, 1120, 2895, 255}, {Qt::white, Qt::AlignCenter},
                        QStringLiteral("请从以上16首中进行选取"));
    Picture83 = kit.pictureButton({QStringLiteral("Picture83"),
                                   QStringLiteral("yyPIC/Picture83"),
                                   {3720, 1080},
                                   QStringLiteral("播放所选曲目"),
                                   [this] { play(); }});
    // Stop leaves m_chosen unchanged, so the next play starts the same piece again from its
    // beginning.
    Picture84 = kit.pictureButton({QStringLiteral("Picture84"),
                                   QStringLiteral("yyPIC/Picture84"),
                                   {4320, 1080},
                                   QStringLiteral("停止播放"),
                                   [this] { m_music.stop(); }});

    chosenFrame = new QFrame(this);
    chosenFrame->setObjectName(QStringLiteral("chosenFrame"));
    chosenFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    chosenFrame->setStyleSheet(
        QStringLiteral("QFrame { border: 2px solid rgb(255, 224, 140); border-radius: 12px;"
                       " background: transparent; }"));
    // Hidden until the first choose, since no piece is chosen at start.
    chosenFrame->hide();
}

void MusicPanel::choose(int piece)
{
    Label94->setText(title(piece));
    m_chosen = piece;
    // There is no bounds check; piece must be 1..PieceCount, as it is from the buttons. The 2 px
    // on each side matches the ring's border.
    chosenFrame->setGeometry(Image42[size_t(piece - 1)]->geometry().adjusted(-2, -2, 2, 2));
    chosenFrame->show();
    chosenFrame->raise();
}

void MusicPanel::play()
{
    // With no piece chosen (0) the music stops and the hint is shown; the title line still asks for one.
    m_music.start(m_chosen, openFailedHint());
}

} // namespace quillora
