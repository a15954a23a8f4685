#include "app/Startup.h"
#include "app/WindowCatalog.h"
#include "context/AppContext.h"

namespace quillora {

QStringList prepareProgram(AppContext& ctx)
{
    const QStringList failed = ctx.layout().ensure();
    registerAllWindows(ctx.windows());
    return failed;
}

} // namespace quillora
