/*
 * Keeps one factory per designer name and one weak pointer per loaded window. window() returns the
 * cached window or, for a registered name, makes it through its factory and caches it; isLoaded,
 * unload and unloadAll work only on that cache, and the destructor unloads whatever is still held.
 * Every name that reaches a factory is first checked by knows(), which reports an unknown one.
 */
#include "context/WindowRegistry.h"

#include <QtGlobal>

namespace quillora {

WindowRegistry::~WindowRegistry()
{
    unloadAll();
}

void WindowRegistry::registerWindow(const QString& designerName, Factory factory)
{
    m_factories[designerName] = std::move(factory);
}

QStringList WindowRegistry::registeredNames() const
{
    QStringList names;
    for (const auto& [name, factory] : m_factories)
        names << name;
    return names;
}

bool WindowRegistry::knows(const QString& designerName, const char* asked) const
{
    if (m_factories.count(designerName) != 0)
        return true;
    qCritical("WindowRegistry: no window is named \"%s\" (%s)", qUtf8Printable(designerName), asked);
    return false;
}

QWidget* WindowRegistry::window(const QString& designerName)
{
    // A QPointer whose widget was deleted elsewhere reads as null here, so that window is made
    // afresh.
    if (QWidget* w = m_loaded.value(designerName))
        return w;
    if (!knows(designerName, "window"))
        return nullptr;
    // at() cannot throw, since knows() just found the name; a factory that gives nullptr leaves
    // nothing cached and is asked again next time.
    QWidget* w = m_factories.at(designerName)(m_ctx);
    if (!w)
        return nullptr;
    if (w->objectName().isEmpty())
        w->setObjectName(designerName);
    else if (w->objectName() != designerName)
        qCritical("WindowRegistry: the window registered as \"%s\" calls itself \"%s\"",
                  qUtf8Printable(designerName), qUtf8Printable(w->objectName()));
    m_loaded.insert(designerName, w);
    return w;
}

bool WindowRegistry::isLoaded(const QString& designerName) const
{
    return knows(designerName, "isLoaded") && !m_loaded.value(designerName).isNull();
}

void WindowRegistry::unload(const QString& designerName)
{
    // A loaded name passed knows() when it was made, so only a name not loaded needs the check.
    if (!m_loaded.contains(designerName) && !knows(designerName, "unload"))
        return;
    QPointer<QWidget> w = m_loaded.take(designerName);
    if (w) {
        w->hide();
        delete w.data();
    }
}

void WindowRegistry::unloadAll()
{
    // The names are copied first because unload() takes entries out of m_loaded during the loop.
    const QStringList names = m_loaded.keys();
    for (const QString& name : names)
        unload(name);
}

} // namespace quillora
