#pragma once
#include <QCursor>
#include <QHash>
#include <QPixmap>
#include <QSet>
#include <QString>

namespace quillora {

// The never-shown picture store windows (button1frm, HFAN, Form2, ...): pictures are painted the first
// time one of their store's pictures is asked for and kept until the store is unloaded.
// Names follow "<store>/<picture>[@down|@hover]" (assets/art/Catalog.h).
class PictureStore
{
public:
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
    // How many pictures were painted so far (those painted ahead of time, at build, not counted).
    int paintedCount() const { return m_painted; }
    // Drops the store's pictures; the next reference paints them again.
    void unload(const QString& store);

private:
    QHash<QString, QPixmap> m_cache;
    QHash<QString, QCursor> m_cursors;
    QSet<QString> m_loadedStores;
    int m_painted = 0;
};

} // namespace quillora
