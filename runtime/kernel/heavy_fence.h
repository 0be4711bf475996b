// A process-wide memory barrier for locks whose common side must stay free
// of atomic read-modify-writes. The common side pairs a store and a load with
// only a compiler barrier between them; the rare side calls HeavyFence between
// its store and its load, which makes every running thread of the process pass
// a full barrier. Then at least one side sees the other's store, as with a
// fence on both sides.
#pragma once

namespace kiv::kernel {

// Whether the system offers the barrier (checked once). Without it, callers
// use their symmetric path.
bool HeavyFenceAvailable();
// Only when HeavyFenceAvailable().
void HeavyFence();

}  // namespace kiv::kernel
