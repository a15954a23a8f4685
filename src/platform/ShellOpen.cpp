/*
 * Forwards to QDesktopServices::openUrl and returns its success.
 */
#include "platform/ShellOpen.h"

#include <QDesktopServices>

namespace quillora {

bool DesktopShellOpen::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace quillora
