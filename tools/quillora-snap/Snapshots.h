#pragma once
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace quillora {

class AppContext;

// One picture quillora-snap writes: the file name (without .png) and how to bring the window into the
// state to show. The default for every registered window is the window as it loads.
struct Snapshot
{
    QString fileName;
    std::function<QWidget*(AppContext&)> prepare;
};

// Extra states worth a look (a panel open, another start screen, ...).
std::vector<Snapshot> extraSnapshots();

} // namespace quillora
