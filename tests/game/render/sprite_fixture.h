// Sprites over a renderer without graphics. The definition document reader
// is not the sprite code's, so the test library fills each definition the
// way its loader leaves it; frame data is named and its fields set, or read
// from a frame set in a package when a test decodes frames.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/engine/resources/attach_point_table.h"
#include "game/render/animation_data.h"
#include "game/render/animation_data_manager.h"
#include "game/render/sprite.h"
#include "game/render/sprite_def.h"
#include "game/render/sprite_library.h"
#include "tests/game/engine/files/blob_writer.h"
#include "tests/game/engine/files/memory_file.h"
#include "tests/game/render/frame_set_writer.h"
#include "tests/game/render/renderer_fixture.h"
#include "tools/game_archive/game_archive_writer.h"

namespace game::testing {

struct AnimationSpec {
    std::string name;
    std::string data;  // frame data name; empty for none
    uint32_t firstFrame = 0;
    uint32_t frameCount = 0;
    bool loop = true;
    bool reverse = false;
    float speed = 1.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    float rotation = 0.0f;
};

struct AttachSample {
    int32_t x;
    int32_t y;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;
};

// Track name -> one sample per frame from frame 0.
using AttachTracks = std::vector<std::pair<std::string, std::vector<AttachSample>>>;

inline std::string AttachPointBody(const AttachTracks& tracks) {
    std::string body;
    AppendBE32(body, static_cast<uint32_t>(tracks.size()));
    uint32_t first = 0;
    for (const auto& [name, samples] : tracks) {
        std::string field = name;
        field.resize(64, '\0');
        body += field;
        AppendBE32(body, first);
        AppendBE32(body, static_cast<uint32_t>(samples.size()));
        first += static_cast<uint32_t>(samples.size());
    }
    AppendBE32(body, first);
    for (const auto& track : tracks) {
        for (const AttachSample& s : track.second) {
            AppendBE32(body, static_cast<uint32_t>(s.x));
            AppendBE32(body, static_cast<uint32_t>(s.y));
            AppendBE32(body, std::bit_cast<uint32_t>(s.scaleX));
            AppendBE32(body, std::bit_cast<uint32_t>(s.scaleY));
            AppendBE32(body, std::bit_cast<uint32_t>(s.rotation));
        }
    }
    return body;
}

// Definitions come from the table the test fills instead of documents.
class TestSpriteLibrary : public SpriteLibrary {
public:
    using SpriteLibrary::SpriteLibrary;

    int32_t Acquire(const char* name, bool pinExempt) override {
        const auto found = definitions.find(name != nullptr ? name : "");
        if (found == definitions.end()) return -1;
        const std::vector<AnimationRecord>& records = found->second;
        return AcquireWith(name, pinExempt, [&records, name](ResourceHandle* object) {
            auto* definition = static_cast<SpriteDef*>(object);
            definition->Load(name);  // only names it: no document
            MemoryFile stream(BlobFile(kSpriteDefKind, "definition"));
            if (!definition->ResourceBlob::Load(&stream)) return false;
            definition->animations = records;
            for (size_t i = 0; i < records.size(); ++i)
                definition->animationIds[records[i].name] = static_cast<int32_t>(i);
            for (const AnimationRecord& r : records) {
                const auto* data = r.manager != nullptr && r.frameDataId != -1
                                       ? static_cast<AnimationData*>(r.manager->Get(r.frameDataId))
                                       : nullptr;
                if (data == nullptr) continue;
                definition->maxFrameWidth = std::max(definition->maxFrameWidth, data->frameWidth);
                definition->maxFrameHeight =
                    std::max(definition->maxFrameHeight, data->frameHeight);
                if (data->pixelFormat != 0) definition->pixelFormat = data->pixelFormat;
            }
            return true;
        });
    }

    std::map<std::string, std::vector<AnimationRecord>> definitions;
};

struct SpriteRelease {
    void operator()(Sprite* sprite) const {
        if (sprite != nullptr) sprite->Release();
    }
};
using SpritePtr = std::unique_ptr<Sprite, SpriteRelease>;

class SpriteTest : public RendererTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(files_.ready());
        // A frame set of four 2 x 1 frames, for the tests that decode.
        FrameSetSpec spec;
        spec.frames = {{2, 1, {0, 0}, LzTexels()},
                       {2, 1, {1, -1}, HuffmanTexels()},
                       {2, 1, {2, -2}, RunLengthTexels()},
                       {2, 1, {3, -3}, DifferenceTexels()}};
        std::vector<wobblecrest::tools::GameArchiveEntry> entries;
        entries.emplace_back("frames/walk.fst", FrameSetFile(FrameSetBody(spec)));
        const std::string archive = wobblecrest::tools::BuildGameArchive(entries);
        std::ofstream(files_.game().path() /
                          (std::string("frames") + wobblecrest::tools::kGameArchiveExtension),
                      std::ios::binary)
            .write(archive.data(), static_cast<std::streamsize>(archive.size()));
        RendererTest::SetUp();
        ASSERT_TRUE(Renderer::Create(SettingsOfSize(1280, 720)));
        r_ = Renderer::Get();
        library_ = new TestSpriteLibrary(r_);
        ASSERT_TRUE(library_->Init());
    }
    void TearDown() override {
        delete library_;
        for (int32_t id : dataIds_) r_->animationDataManager->Release(id);
        RendererTest::TearDown();
    }

    // Frame data named name with the given frames and rate (nothing loaded),
    // and the attach tracks when given.
    AnimationData* AddData(const std::string& name, uint32_t frameCount, float frameRate,
                           const AttachTracks& tracks = {}) {
        auto* data = static_cast<AnimationData*>(r_->animationDataManager->Create(false));
        data->Load(name.c_str());  // names it; there is no such file
        data->frameCount = frameCount;
        data->frameRate = frameRate;
        if (!tracks.empty()) {
            auto* table = new AttachPointTable;
            MemoryFile stream(BlobFile(kAttachPointTableType, AttachPointBody(tracks)));
            EXPECT_TRUE(table->Load(&stream));
            data->attachPoints = table;
        }
        dataIds_.push_back(r_->animationDataManager->Add(data));
        return data;
    }
    // The package's frame set, loaded.
    AnimationData* AcquireFrameSet() {
        const int32_t id = r_->animationDataManager->Acquire("frames/walk.fst", false);
        EXPECT_NE(id, -1);
        dataIds_.push_back(id);
        return static_cast<AnimationData*>(r_->animationDataManager->Get(id));
    }

    void Define(const std::string& name, const std::vector<AnimationSpec>& specs) {
        std::vector<AnimationRecord>& records = library_->definitions[name];
        records.clear();
        for (const AnimationSpec& s : specs) {
            AnimationRecord r;
            r.manager = r_->animationDataManager;
            std::strncpy(r.name, s.name.c_str(), sizeof(r.name) - 1);
            if (!s.data.empty()) {
                r.frameDataId = r_->animationDataManager->Find(s.data.c_str());
                EXPECT_NE(r.frameDataId, -1) << s.data;
                r_->animationDataManager->AddRef(r.frameDataId);  // the record's
            }
            r.firstFrame = s.firstFrame;
            r.frameCount = s.frameCount;
            r.loop = s.loop;
            r.reverse = s.reverse;
            r.speed = s.speed;
            r.scaleX = s.scaleX;
            r.scaleY = s.scaleY;
            r.offsetX = s.offsetX;
            r.offsetY = s.offsetY;
            r.rotation = s.rotation;
            records.push_back(r);
        }
    }
    SpritePtr Create(const char* name) { return SpritePtr(library_->CreateSprite(name)); }

    // One renderer frame: frame counter and targets, one game step's hooks.
    void NextFrame() {
        r_->Update();
        library_->BeginStepAll();
    }

    Renderer* r_ = nullptr;
    TestSpriteLibrary* library_ = nullptr;
    std::vector<int32_t> dataIds_;
};

}  // namespace game::testing
