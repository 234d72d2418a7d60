#pragma once

#include "engine/audio/audio_clip.h"

namespace content {

/// Sixteen bars of melody, chords, bass and beat that loop.
engine::AudioClip menuTune();
/// The fanfare of half time and full time.
engine::AudioClip roundUpFanfare();

}  // namespace content
