#include "game/content/GridBoardWorkerRuntime.h"

#include "game/content/SubtractiveRandom.h"

namespace Glyphor {

GridBoardWorkerRuntime::GridBoardWorkerRuntime() = default;
GridBoardWorkerRuntime::~GridBoardWorkerRuntime() = default;

void GridBoardWorkerRuntime::Begin() {}
void GridBoardWorkerRuntime::BeginWithSeed(int seed) { random = std::make_unique<SubtractiveRandom>(seed); }
void GridBoardWorkerRuntime::DoWork() { Stop(); }

}  // namespace Glyphor
