// One frame of 2,048 live sprites (the demo hero's walk on its grid sheet)
// against one frame of 2,048 images of the same sheet texture: each object
// steps, synchronises and is drawn (culled, prepared and queued), and the
// frame's end empties the queue, on a renderer without graphics. Read the
// ratio of the two times: what animation, root motion and the frame cache
// cost over a plain textured quad.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/app/startup_settings.h"
#include "game/render/image.h"
#include "game/render/image_manager.h"
#include "game/render/renderer.h"
#include "game/render/sprite.h"
#include "game/render/sprite_library.h"
#include "game/render/view.h"
#include "tests/support/game_file_system.h"
#include "tests/support/sample_shaders.h"
#include "tools/game_archive/game_archive_writer.h"

namespace game {
namespace {

constexpr int kObjects = 2048;

// The demo's sprites in a game folder, a renderer over it and a view.
class Scene {
public:
    Scene() {
        test_support::WriteSampleShaders(files_.game().path());
        std::string archive;
        std::string error;
        wobblecrest::tools::ArchiveFolder(
            std::filesystem::path(WOBBLECREST_SAMPLES_DIR) / "sprites", archive, error);
        std::ofstream(files_.game().path() /
                          (std::string("sprites") + wobblecrest::tools::kGameArchiveExtension),
                      std::ios::binary)
            .write(archive.data(), static_cast<std::streamsize>(archive.size()));
        files_.Start();
        StartupSettings settings;
        settings.backBufferWidth = 1280;
        settings.backBufferHeight = 720;
        Renderer::Create(settings);
        renderer = Renderer::Get();
        view = std::make_unique<View>(renderer);
        view->SetProjectionType(1);
        view->SetOrthoHeight(720.0f);
        view->SetDepth(-100.0f);
        view->Activate();
    }
    ~Scene() {
        view->ClearCurrent();
        view.reset();
        DestroyRenderer();
    }
    // Spread over the view, a few pixels apart.
    static Vec2 Place(int i) {
        return {static_cast<float>(i % 64) * 18.0f - 576.0f,
                static_cast<float>(i / 64) * 20.0f - 320.0f};
    }

    Renderer* renderer = nullptr;
    std::unique_ptr<View> view;

private:
    GameFileSystem files_;
};

void BM_SpriteFrame(benchmark::State& state) {
    Scene scene;
    Renderer* r = scene.renderer;
    std::vector<Sprite*> sprites;
    for (int i = 0; i < kObjects; ++i) {
        Sprite* sprite = r->spriteLibrary->CreateSprite("hero.txt");
        if (sprite == nullptr) {
            state.SkipWithError("the demo hero did not load");
            break;
        }
        sprite->SetPositionImmediate(Scene::Place(i));
        sprites.push_back(sprite);
    }
    for (auto _ : state) {
        r->Update();
        r->spriteLibrary->BeginStepAll();
        for (Sprite* sprite : sprites) sprite->Update(1.0f / 60.0f);
        for (Sprite* sprite : sprites) sprite->Draw();
        r->EndFrame();
    }
    state.SetItemsProcessed(int64_t{kObjects} * state.iterations());
    for (Sprite* sprite : sprites) sprite->Release();
}
BENCHMARK(BM_SpriteFrame)->Unit(benchmark::kMicrosecond);

void BM_ImageFrame(benchmark::State& state) {
    Scene scene;
    Renderer* r = scene.renderer;
    std::vector<Image*> images;
    for (int i = 0; i < kObjects; ++i) {
        Image* image = r->imageManager->CreateImage("hero.png");
        if (image == nullptr) {
            state.SkipWithError("the demo texture did not load");
            break;
        }
        image->SetPositionImmediate(Scene::Place(i));
        images.push_back(image);
    }
    float x = 0.0f;
    for (auto _ : state) {
        r->Update();
        r->imageManager->BeginStepAll();
        // The step's placement, as a sprite's root motion writes it.
        x = x > 100.0f ? 0.0f : x + 1.0f;
        for (Image* image : images) image->SetPosition({image->position.x + x, image->position.y});
        for (Image* image : images) image->Draw();
        r->EndFrame();
    }
    state.SetItemsProcessed(int64_t{kObjects} * state.iterations());
    for (Image* image : images) image->Release();
}
BENCHMARK(BM_ImageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
