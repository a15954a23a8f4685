#include "Snapshots.h"

namespace quillora {

std::vector<Snapshot> extraSnapshots()
{
    return {};
}

} // namespace quillora
