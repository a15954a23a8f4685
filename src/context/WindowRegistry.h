#pragma once
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>

namespace quillora {

class AppContext;

// Windows are made on their first reference and then kept, hidden and shown, as long as the program
// runs or until they are unloaded. A window is named by its class's designer name (the class's
// DesignerName, which is also the window's objectName), and a window reaches another through here:
//   ctx.windows().get<Form1>()
// Asking for, testing or unloading a name that nothing registers is a fault of the code that asks: it is
// reported with qCritical (which fails a test), gives no window, and counts as not loaded.
class WindowRegistry
{
public:
    using Factory = std::function<QWidget*(AppContext&)>;

    explicit WindowRegistry(AppContext& ctx) : m_ctx(ctx) {}
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // The designer name of a window class.
    template <typename T> static QString nameOf() { return QString::fromLatin1(T::DesignerName); }

    // Tells the registry how to make the window of that name.
    void registerWindow(const QString& designerName, Factory factory);
    template <typename T> void registerWindow(Factory factory)
    {
        registerWindow(nameOf<T>(), std::move(factory));
    }
    QStringList registeredNames() const;

    // The window, made (loaded) on the first reference; an unknown name gives nullptr and a critical
    // message.
    QWidget* window(const QString& designerName);
    template <typename T> T* get() { return qobject_cast<T*>(window(nameOf<T>())); }

    // Whether the window is loaded now; an unknown name is reported as window() reports it.
    bool isLoaded(const QString& designerName) const;
    template <typename T> bool isLoaded() const { return isLoaded(nameOf<T>()); }
    // Closes and deletes the window; the next reference loads it afresh.
    void unload(const QString& designerName);
    template <typename T> void unload() { unload(nameOf<T>()); }
    void unloadAll();

private:
    // Whether anything registers the name; reports an unknown one, naming what was asked of it.
    bool knows(const QString& designerName, const char* asked) const;

    AppContext& m_ctx;
    std::map<QString, Factory> m_factories;
    QHash<QString, QPointer<QWidget>> m_loaded;
};

} // namespace quillora
