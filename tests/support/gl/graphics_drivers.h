// Keeps the OpenGL drivers loaded for the whole process, for tests that open
// and close windows.
#pragma once

namespace kiv::gpu::testing {

// Mesa's drivers are unloaded when SDL closes the display; allocations they
// keep for the process would then be reported as leaks from unknown modules,
// which no suppression can name. Pinning the loaded drivers keeps them
// symbolised, so tests/support/lsan.supp matches them. Call once a context is up.
void PinGraphicsDrivers();

}  // namespace kiv::gpu::testing
