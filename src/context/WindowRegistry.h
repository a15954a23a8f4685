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
// runs or until they are unloaded. A window reaches another through here, by its designer name:
//   ctx.windows().get<Form1>()   or   ctx.windows().window("Form1")
class WindowRegistry
{
public:
    using Factory = std::function<QWidget*(AppContext&)>;

    explicit WindowRegistry(AppContext& ctx) : m_ctx(ctx) {}
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    void registerWindow(const QString& designerName, Factory factory);
    bool isRegistered(const QString& designerName) const { return m_factories.count(designerName) != 0; }
    QStringList registeredNames() const;

    // The window, made (loaded) on the first reference; nullptr for an unknown name.
    QWidget* window(const QString& designerName);
    template <typename T> T* get() { return qobject_cast<T*>(window(QString::fromLatin1(T::DesignerName))); }

    bool isLoaded(const QString& designerName) const;
    // Closes and deletes the window; the next reference loads it afresh.
    void unload(const QString& designerName);
    void unloadAll();

private:
    AppContext& m_ctx;
    std::map<QString, Factory> m_factories;
    QHash<QString, QPointer<QWidget>> m_loaded;
};

} // namespace quillora
