#include "content/sound/sounds.h"

namespace content {

engine::AudioClipRef sound(Sound) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{0.2f, [](engine::Samples&) {}});
}

}  // namespace content
