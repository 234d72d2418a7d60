/*
 * Checks the surroundings of a match: the choice of grass, effects that clean up after themselves,
 * and a referee who runs to a point. The grass test uses two launches to prove that the choice is
 * stored. The effects test compares object counts before and after, and the referee test builds
 * its own small scene from spawned objects, with positions picked so that the expected numbers
 * follow from them.
 */
#include "content/art/figures/footballer.h"
#include "content/art/stadium/stadium.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "presentation/extras/grass_field_textures.h"
#include "presentation/scenery/referee.h"
#include "shell/start_up_game_listener.h"
#include "state/clip_names.h"
#include "state/game_constants.h"
#include "state/scene_names.h"
#include "state/sprite_paths.h"
#include "state/template_paths.h"
#include "support/menus.h"

namespace {

using Scenery = Journey;

// Compares texture references and not pixels, which relies on the loader giving the same texture
// for the same path.
bool isGrass(int number) {
    return content::grassMaterial()->texture == engine::Resources<engine::Texture>::load(sprites::grass(number));
}

TEST_F(Scenery, TheChosenGrassIsLaidAfterARestartAndTheStepperWraps) {
    // This launch does nothing but store the choice; the next one has to read it back.
    launch([](Game&) { GameConstants::setGroundNumber(4); });
    launch([](Game& game) {
        engine::loadScene(scenes::kStadiumTour);
        game.waitForScene(scenes::kStadiumTour);
        EXPECT_TRUE(isGrass(4));
        // The first step down lands on 6 and not on 3, so the stepper does not count from the
        // grass already laid. The next step up wraps from 6 to 1.
        for (const auto& [button, grass] : {std::pair{"textureDown", 6}, {"textureUp", 1}, {"textureUp", 2}}) {
            game.press(button);
            EXPECT_TRUE(isGrass(grass)) << button << " to " << grass;
        }
    });
}

TEST_F(Scenery, TheIntrosBombHitsAndEveryEffectRemovesItself) {
    launch([](Game& game) {
        game.waitForScene(scenes::kMainMenu);
        EXPECT_TRUE(game.waitUntil([] { return StartUpGameListener::alreadyLoaded; }, 2.3));
        EXPECT_TRUE(engine::findByName("BombPrint"));
        // Lets the effects of the intro disappear before the objects are counted, or their removal
        // would upset the comparison.
        game.wait(20);

        const std::size_t objects = engine::objectCount();
        for (const auto path :
             {templates::kExplosion, templates::kBombPrint, templates::kGoalRain, templates::kCoinBurst})
            engine::open(path);
        // Proves that the effects did create objects; otherwise the equal count at the end would
        // mean nothing.
        EXPECT_GT(engine::objectCount(), objects);
        game.wait(20);
        EXPECT_EQ(engine::objectCount(), objects);
    });
}

TEST_F(Scenery, TheRefereeRunsToHisPointFacesTheBallAndFollowsWhenItMoves) {
    launch([](Game& game) {
        engine::loadScene(scenes::kStadiumTour);
        game.waitForScene(scenes::kStadiumTour);
        engine::Object& point = engine::spawn("Point", {0, 0, 9});
        point.add<engine::SphereCollider>(0.1f);
        // Stands in the referee's way with a collider of its own. He must run past it and stop for
        // his target alone.
        engine::spawn("Passer-by", {0, 0, 3}).add<engine::SphereCollider>(0.1f);

        engine::Object& figure = engine::spawn("Referee");
        figure.add<engine::Rigidbody>().setKinematic(true);
        figure.add<engine::SphereCollider>(1.0f).isTrigger = true;
        content::dressFigure(figure);
        const auto& animator =
            figure.add<engine::Animator>(std::vector<engine::AnimatorState>{{.clips = {clips::kIdle}}});
        auto& referee = figure.add<RefereeManagement>();
        referee.target = point;
        referee.ball = engine::spawn("High ball", {20, 10, 8});

        game.wait(1);
        // He covers 6 in the first second, so he is already beyond the passer-by at z 3 and still
        // moving.
        EXPECT_NEAR(figure.position().z, 6, 0.2);
        EXPECT_TRUE(animator.getBool("moving"));
        game.wait(1);
        // The spheres touch when the centres are 1 + 0.1 apart, so he stops near 9 - 1.1 = 7.9.
        EXPECT_NEAR(figure.position().z, 8, 0.3);
        // The ball lies straight along x from him but 10 up. Tilting towards it would lower this
        // value to about 0.89, so he has to turn without leaning.
        EXPECT_NEAR(figure.forward().x, 1, 0.01);
        EXPECT_FALSE(animator.getBool("moving"));

        // Moves the point after he has arrived, so he must set off again and stop about 1 short of
        // x -9.
        point.setPosition({-9, 0, 8});
        game.wait(3);
        EXPECT_NEAR(figure.position().x, -8, 0.3);
    });
}

}  // namespace
