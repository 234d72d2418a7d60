/*
 * Spawns one object for the menu manager and one for the sound manager, and fills in the latter's
 * sources and clips on the spot. Sounds that may have to run together each get an audio source of
 * their own on the same object, while the short effects are stored as bare clips beside one common
 * source.
 */
#include "content/scenes/persistent_objects.h"

#include "content/sound/sounds.h"
#include "engine/scene/scene.h"
#include "shell/instantiate_menu_manager.h"
#include "shell/sound_effect_manager.h"

namespace content {
namespace {

using engine::AudioSource;

// The volumes leave room for a goal, the last minutes, the crowd and an effect to sound at once without clipping.
void addSoundManager() {
    constexpr bool kLoops = true;
    engine::Object& object = engine::spawn("SoundEffectManager");
    auto& sounds = object.add<SoundEffectManager>();
    sounds.menuSound = object.add<AudioSource>(sound(Sound::MenuTune), 0.45f, kLoops);
    sounds.roundUpSound = object.add<AudioSource>(sound(Sound::RoundUp), 0.4f);
    sounds.matchBgSound = object.add<AudioSource>(sound(Sound::CrowdAmbience), 0.2f, kLoops);
    sounds.goalCelebrationSound = object.add<AudioSource>(sound(Sound::GoalRoar), 0.42f);
    sounds.finalTimeSound = object.add<AudioSource>(sound(Sound::FinalMinutes), 0.2f, kLoops);
    // Starts with no clip, unlike the five sources above, since no single effect owns it.
    sounds.effectsSource = object.add<AudioSource>(nullptr, 0.45f);

    sounds.goodSave = sound(Sound::Save);
    sounds.whislteSound = sound(Sound::Whistle);
    sounds.passSound = sound(Sound::Pass);
    sounds.typeWriterSound = sound(Sound::Typewriter);
    sounds.kickSound = sound(Sound::Kick);
    sounds.kick2 = sound(Sound::PowerKick);
    sounds.skitSound = sound(Sound::Slide);
    sounds.metalSound = sound(Sound::Post);
    sounds.deathSound = sound(Sound::Explosion);
    sounds.eventSound = sound(Sound::Click);
}

}  // namespace

// The two objects do not refer to each other here, so neither spawn depends on the other having
// run first.
void addPersistentObjects() {
    engine::spawn("InstantiateMenuManager").add<InstantiateMenuManager>();
    addSoundManager();
}

}  // namespace content
