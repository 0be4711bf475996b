// What only the host calls on the graphics device: the registration that
// connects it to the runtime's graphics system. The game never includes this.
//
// The host, once it has the runtime's graphics system (or none, for
// `--gpu_plugin=` empty), calls SetGraphicsSystem before the game creates its
// device, and SetGraphicsSystem(nullptr) after the game thread has ended and
// before the graphics system goes away.
#pragma once

namespace kiv::gpu {
class GraphicsSystem;
}

namespace d3d {

void SetGraphicsSystem(kiv::gpu::GraphicsSystem* graphics);

}  // namespace d3d
