#pragma once
#include <QCursor>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace quillora {

// The never-shown picture store windows (button1frm, HFAN, Form2, ...): pictures are painted the first
// time one of their store's pictures is asked for and kept until the store is unloaded.
// Names follow "<store>/<picture>[@down|@hover]" (assets/art/Catalog.h).
//
// Pictures are painted at the store's scale, the device pixel ratio of the screen (1, 1.25, 1.5, 2):
// each picture's painter draws at that scale, so lines and captions stay sharp. The pictures painted
// when the program was built serve scale 1 only.
class PictureStore
{
public:
    // The scale of the screen the program shows on (the highest of its screens), 1 without one.
    PictureStore();
    qreal scale() const { return m_scale; }
    // Another scale (the screens changed; a snapshot at another scale): every picture is painted anew.
    void setScale(qreal scale);
    // The picture at scale 1, for a document: a picture put into the diary keeps its pixel size
    // whatever the screen.
    QImage documentPicture(const QString& name);

    // The picture, painted on first use. A name that no store knows is a fault of the code that asks:
    // it is reported with qCritical (which fails a test) and gives a null pixmap.
    QPixmap picture(const QString& name);
    // The picture if a store has one by that name, else a null pixmap, quietly: for pictures a control
    // may or may not have (a pressed or a hover picture).
    QPixmap find(const QString& name);
    // The pressed picture of a button ("<name>@down"), or the normal one when there is none.
    QPixmap pressed(const QString& name);
    // A mouse pointer made of the picture, with its hot spot; made once (a pointer from a picture
    // is a two-colour conversion of it) and shared by every control that wears it. The fallback
    // shape when there is no such picture.
    QCursor cursor(const QString& name, QPoint hotSpot, Qt::CursorShape fallback);
    bool isLoaded(const QString& store) const { return m_loadedStores.contains(store); }
    // The names of the pictures painted or taken so far (for a look at all of them at a scale).
    QStringList names() const { return m_cache.keys(); }
    // How many pictures were painted so far (those painted ahead of time, at build, not counted).
    int paintedCount() const { return m_painted; }
    // Drops the store's pictures; the next reference paints them again.
    void unload(const QString& store);

private:
    QHash<QString, QPixmap> m_cache;
    QHash<QString, QCursor> m_cursors;
    QSet<QString> m_loadedStores;
    int m_painted = 0;
    qreal m_scale = 1.0;
};

} // namespace quillora
