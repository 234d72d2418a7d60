/*
 * Runs the decorative scripts of the menus on objects built in the gallery scene and samples them
 * at chosen moments. Each test assembles its object through exhibit, lets a set number of frames
 * or seconds pass, and compares texts, scales, materials or clips with what is due by then. The
 * moments lie close to a change, so altering a script's timing will move the expected values.
 */
#include "shell/menu_decorations.h"

#include <set>

#include "content/art/figures/footballer.h"
#include "content/scenes/kit_show.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "presentation/figure_variety.h"
#include "shell/counting_label.h"
#include "state/clip_names.h"
#include "state/scene_names.h"
#include "state/sprite_paths.h"
#include "support/journey.h"

namespace {

using engine::Object;
using MenuDecorations = Journey;

/// Built in a scene that stays.
Object& exhibit(Game& game, const engine::TemplateBuilder& build) {
    // The change of scene must be over before the object is assembled, or it would be built in the
    // scene that is being left.
    engine::loadScene(scenes::kGallery);
    game.waitForScene(scenes::kGallery);
    return engine::assemble("Exhibit", build);
}

TEST_F(MenuDecorations, TheKitShowFadesThroughTheNationsAndStartsOver) {
    launch([](Game& game) {
        Object& show = exhibit(game, [](Object& root) { content::addKitShow(root); });
        Object &front = *show.findByName("Front"), &back = *show.findByName("Back");
        // References to the live materials, so the later checks see each change without looking
        // them up again.
        const engine::Material& kit = *front.get<engine::MeshRenderer>()->materials[0];
        const engine::Material& backKit = *back.get<engine::MeshRenderer>()->materials[0];
        const auto kitOf = [](const char* nation) {
            return engine::Resources<engine::Texture>::load(sprites::nationalKit(nation));
        };

        // The middle of a fade: the front kit is half transparent and the back figure is halfway
        // along its path.
        game.wait(3.5);
        EXPECT_EQ(kit.texture, kitOf("Argentina"));
        EXPECT_EQ(backKit.texture, kitOf("EEUU"));
        EXPECT_NEAR(kit.colour.a, 0.5f, 0.05f);
        EXPECT_NEAR(back.position().z, -0.5f, 0.05f);

        // The fade is over: the next kit has moved to the front, which is opaque again, while the
        // back figure is invisible and at its starting depth.
        game.wait(2);
        EXPECT_EQ(kit.texture, kitOf("EEUU"));
        EXPECT_EQ(kit.blend, engine::Blend::Opaque);
        EXPECT_EQ(backKit.colour.a, 0);
        EXPECT_EQ(back.position().z, -1);

        // 40.5 seconds in, the round has come back to the first nation.
        game.wait(35);
        EXPECT_EQ(kit.texture, kitOf("Argentina"));
        const engine::ClipPlayer& player = *front.get<engine::ClipPlayer>();
        EXPECT_TRUE(player.clipName().starts_with("rest"));
        // A resting clip must be followed by another or start again, not run on past its end.
        EXPECT_LT(player.normalisedTime(), 1.01f);
    });
}

TEST_F(MenuDecorations, ALabelCountsAStepAFrameThenBouncesAndNeverCountsAgain) {
    launch([](Game& game) {
        Object& object = exhibit(game, [](Object& root) {
            root.add<engine::Label>();
            root.add<PlarnCountingLabelScript>().endingValue = 50;
        });
        // One step a frame: 50 frames reach 50, and the bounce begins only with frame 51.
        game.runFrames(50);
        EXPECT_EQ(object.get<engine::Label>()->text(), "50");
        EXPECT_EQ(object.localScale.x, 1);
        game.runFrames(1);
        EXPECT_GT(object.localScale.x, 1.9f);

        // A new target after the count has ended must change nothing.
        object.get<PlarnCountingLabelScript>()->endingValue = 80;
        game.wait(2);
        EXPECT_EQ(object.get<engine::Label>()->text(), "50");
    });
}

TEST_F(MenuDecorations, TheSpriteShrinksAwayAndComesBackEveryFiveSeconds) {
    launch([](Game& game) {
        Object& object = exhibit(game, [](Object& root) {
            root.add<engine::Image>();
            root.add<SpriteChanger>();
        });
        // Almost gone after 1.95 seconds and back at full size after 5; the second round shows
        // that this repeats.
        for (int change = 0; change < 2; ++change) {
            game.wait(1.95);
            EXPECT_LT(object.localScale.x, 0.05f);
            EXPECT_NE(object.get<engine::Image>()->texture, nullptr);
            game.wait(3.05);
            EXPECT_EQ(object.localScale.x, 1);
        }
    });
}

TEST_F(MenuDecorations, PosingFiguresIdleWithOneHeadOfHairEachAndVariedFaces) {
    launch([](Game& game) {
        Object& crowd = exhibit(game, [](Object& root) {
            for (int i = 0; i < 20; ++i) {
                Object& figure = root.addChild("Figure");
                // Starts with running, so finding the idle clip below proves that the script
                // changed it.
                content::dressFigure(figure).play(clips::kRun);
                figure.add<PlayerPromoScript>();
            }
        });
        game.runFrames(1);
        std::set<engine::MaterialRef> faces;
        for (Object* figure : crowd.children()) {
            // Exactly one child of each figure stays active, the chosen hair.
            EXPECT_EQ(std::ranges::count_if(figure->children(), &Object::isActive), 1);
            EXPECT_TRUE(figure->get<engine::ClipPlayer>()->isPlaying(clips::kIdle));
            faces.insert(figure->get<engine::MeshRenderer>()->materials.at(1));
        }
        // Four different faces among twenty figures are enough, so repeats are allowed.
        EXPECT_GT(faces.size(), 3u);
    });
}

}  // namespace
