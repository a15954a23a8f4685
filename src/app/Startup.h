#pragma once
#include <QStringList>

namespace quillora {

class AppContext;

// What every start does before the first window: the data layout below the program folder is made
// complete (only what is missing), the windows are registered. Returns the paths it could not create.
QStringList prepareProgram(AppContext& ctx);

} // namespace quillora
