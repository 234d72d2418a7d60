#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

inline constexpr int kSampleRate = 44100;

/// Mono, from -1 to 1.
using Samples = std::vector<float>;

/// A sound whose length is known at once, while its samples are made only if a device is to play it.
struct AudioClip {
    float seconds = 0;
    /// Fills silence of the clip's length.
    std::function<void(Samples&)> synthesise;

    Samples render() const {
        Samples samples(static_cast<std::size_t>(seconds * kSampleRate));
        synthesise(samples);
        return samples;
    }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
