#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/audio/audio_output.h"

namespace platform {

/// The audio device, which is the engine's output while this lives. Without a device the game runs silent.
class Loudspeaker : public engine::AudioOutput {
public:
    Loudspeaker();
    ~Loudspeaker() override;

    void play(const void* owner, const engine::AudioClipRef& clip, float volume, bool loops) override;
    void stop(const void* owner) override;
    void setPaused(bool paused);

private:
    struct Chunk;
    static constexpr int kChannels = 24;

    bool open_ = false;
    std::array<const void*, kChannels> ownerOfChannel_{};
    std::map<engine::AudioClipRef, std::unique_ptr<Chunk>> chunks_;
};

}  // namespace platform
