// Operations of the director that a scene may wire up to stage something; a match uses none of them.

#include "engine/audio/audio_source.h"
#include "engine/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "match/core_game.h"

// Lines each team up in a row along x from the centre spot: member 0 stands at x - 10 and member 3
// at x - 16. The second row is two units further along z.
void CoreGame::SetStartPositions() {
    const auto queueUp = [&](const Team& team, float z) {
        for (std::size_t i = 0; i < team.size(); ++i) {
            team[i]->setPosition(center->position() + engine::Vec3{-10 - 2.0f * i, 0, z});
            team[i]->turn(engine::kUp, 90);
        }
    };
    queueUp(players, 0);
    queueUp(opponents, 2);
}

void CoreGame::PutPlayersInCornerArea(const Team& list, Player::TypePlayer type) {
    // The size is used unscaled along world axes, so the spread matches the area only while that
    // is unrotated and at unit scale. A size.x of 10 gives offsets between -5 and 5; the height is
    // the member's own.
    const engine::BoxCollider& box = *areaCorner->get<engine::BoxCollider>();
    const engine::Vec3 middle = areaCorner->toWorld(box.centre);
    for (const auto& member : list) {
        if (member->get<Player>()->type != type) continue;
        member->setPosition({middle.x + box.size.x * engine::randomReal(-0.5f, 0.5f), member->position().y,
                             middle.z + box.size.z * engine::randomReal(-0.5f, 0.5f)});
    }
}

void CoreGame::ChangeMaterialMacOX(engine::Object& figure) {
    const auto& materials = figure.getInChildren<engine::MeshRenderer>()->materials;
    // A figure with fewer than two materials is handled by the minimum; later materials keep their
    // look.
    for (std::size_t i = 0; i < std::min<std::size_t>(2, materials.size()); ++i) {
        materials[i]->colour = engine::kWhite.shaded(0.8f);
        materials[i]->lit = true;
    }
}

void CoreGame::finishShieldTween() {
    for (const auto& crest : {spriteShieldLocal, spriteShieldVisit}) {
        if (crest) crest->localScale = engine::Vec3{1};
    }
}

engine::Routine CoreGame::PlayFinalSound() {
    engine::AudioSource& source = *object().get<engine::AudioSource>();
    source.loops = true;
    source.play();
    // The wait only delays the end of the routine. The source is not stopped here and goes on
    // looping.
    co_await engine::seconds(10);
}

// The name is taken by value because the routine reads it after a wait, when a caller's string may
// be gone.
engine::Routine CoreGame::LoadScene(std::string name) {
    co_await engine::seconds(0.1f);
    engine::loadScene(name);
}
