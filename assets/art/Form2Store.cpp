#include "art/Painters.h"
#include "art/Stores.h"

namespace quillora::art {

// Form2: the shared hidden window with the hand cursor that the sign-in and help windows use.
QImage paintForm2(const PictureName& name)
{
    if (name.item == QLatin1String("HandCursor"))
        return handCursor();
    return {};
}

} // namespace quillora::art
