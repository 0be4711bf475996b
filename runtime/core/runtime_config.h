// What the host prepares for Runtime::Setup: the graphics system it loaded
// (owned), the GPU plugin's name, and factories for the audio and input
// systems and the kernel initialiser, which the runtime calls during Setup.
//
// The audio and input systems are kept behind shared pointers so that the
// runtime needs only their declarations; a factory may return a
// std::unique_ptr of the concrete type.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/gpu/graphics_system.h"

namespace kiv {

class FunctionDispatcher;

namespace audio {
class AudioSystem;
}
namespace input {
class InputSystem;
}
namespace kernel {
class KernelState;
}

struct RuntimeConfig {
    // Gets the dispatcher through which the audio system calls guest callbacks.
    using AudioSystemFactory =
        std::function<std::shared_ptr<audio::AudioSystem>(FunctionDispatcher& dispatcher)>;
    // Gets whether the runtime has a window (keyboard input needs one).
    using InputSystemFactory = std::function<std::shared_ptr<input::InputSystem>(bool has_window)>;
    // False fails Setup.
    using KernelInitializer = std::function<bool(kernel::KernelState& kernel_state)>;

    std::unique_ptr<gpu::GraphicsSystem> graphics_system;
    std::string gpu_plugin;
    AudioSystemFactory audio_system_factory;
    InputSystemFactory input_system_factory;
    KernelInitializer kernel_initializer;
};

}  // namespace kiv
