/*
 * Caches pixmaps and cursors by picture name. A picture is taken from the build-time images at
 * scale 1, otherwise painted by art::paintPicture at the store's scale, and its store is recorded
 * as loaded. setScale empties every cache so later requests paint at the new scale, and unload
 * drops one store's pixmaps by name prefix.
 */
#include "library/PictureStore.h"
#include "art/Prepainted.h"

#include "art/Catalog.h"

#include <QGuiApplication>
#include <QtGlobal>

namespace quillora {

QPixmap PictureStore::picture(const QString& name)
{
    QPixmap found = find(name);
    if (found.isNull())
        qCritical("PictureStore: no picture is named \"%s\"", qUtf8Printable(name));
    return found;
}

PictureStore::PictureStore()
{
    // Without a GUI application (a test or command-line run) the scale stays 1.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        m_scale = qGuiApp->devicePixelRatio();
}

void PictureStore::setScale(qreal scale)
{
    // A scale of zero or below is ignored, and the same scale keeps the caches.
    if (scale <= 0 || qFuzzyCompare(scale, m_scale))
        return;
    m_scale = scale;
    m_cache.clear();
    m_cursors.clear();
    m_loadedStores.clear();
}

QImage PictureStore::documentPicture(const QString& name)
{
    if (qFuzzyCompare(m_scale, 1.0))
        return picture(name).toImage();
    // Painted without the store's scale and not cached, so the cache holds only screen-scale
    // pixmaps.
    QImage image = art::paintPicture(name);
    if (image.isNull())
        qCritical("PictureStore: no picture is named \"%s\"", qUtf8Printable(name));
    return image;
}

QPixmap PictureStore::find(const QString& name)
{
    const auto it = m_cache.constFind(name);
    if (it != m_cache.constEnd())
        return *it;
    // The pictures painted at build time are scale 1's.
    QImage image = qFuzzyCompare(m_scale, 1.0) ? art::prepainted(name) : QImage();
    if (image.isNull()) {
        image = art::paintPicture(name, m_scale);
        ++m_painted;
    }
    // A miss is not cached, so asking again for a missing "@down" picture paints again.
    if (image.isNull())
        return {};
    m_loadedStores.insert(art::splitPictureName(name).store);
    QPixmap pixmap = QPixmap::fromImage(image);
    m_cache.insert(name, pixmap);
    return pixmap;
}

QPixmap PictureStore::pressed(const QString& name)
{
    // find() is quiet, so a button without a pressed picture raises no report; picture() reports
    // only a missing normal one.
    QPixmap down = find(name + QStringLiteral("@down"));
    return down.isNull() ? picture(name) : down;
}

QCursor PictureStore::cursor(const QString& name, QPoint hotSpot, Qt::CursorShape fallback)
{
    const auto it = m_cursors.constFind(name);
    if (it != m_cursors.constEnd())
        return *it;
    const QPixmap shape = picture(name);
    // The fallback cursor is cached too, so a missing picture is reported once.
    const QCursor made = shape.isNull() ? QCursor(fallback) : QCursor(shape, hotSpot.x(), hotSpot.y());
    m_cursors.insert(name, made);
    return made;
}

void PictureStore::unload(const QString& store)
{
    // The slash keeps unloading "Form2" from dropping "Form20/..." pictures; cursors are left in
    // their cache.
    const QString prefix = store + QLatin1Char('/');
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        if (it.key().startsWith(prefix))
            it = m_cache.erase(it);
        else
            ++it;
    }
    m_loadedStores.remove(store);
}

} // namespace quillora
