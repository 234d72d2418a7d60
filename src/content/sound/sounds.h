/*
 * Names the sounds and hands out their clips.
 */
#pragma once

#include "engine/audio/audio_clip.h"

namespace content {

enum class Sound {
    // Loops
    MenuTune,
    CrowdAmbience,
    FinalMinutes,
    // Played once
    RoundUp,
    GoalRoar,
    Save,
    Whistle,
    Pass,
    Kick,
    PowerKick,
    BallBounce,
    Catch,
    Slide,
    Post,
    Explosion,
    Typewriter,
    Click,
    // Must stay last, since it sizes the array in sound().
    Count,
};

engine::AudioClipRef sound(Sound which);

}  // namespace content
