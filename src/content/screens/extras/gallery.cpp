/*
 * Builds a browsable gallery of figures, poses, kits, menu decorations, animation clips and flags.
 * Helper functions append titled nodes to the browser's page list, and the arrow buttons at the
 * bottom ask the browser to step back or forth through it. The 3D pictures share one path: `stage`
 * sets up a distant camera, `addToRow` places and dresses figures, and the returned clip player
 * poses them. Clips and flags are gathered from the resource paths, so newly defined ones turn up
 * without a change here.
 */
#include <algorithm>

#include "content/art/figures/footballer.h"
#include "content/art/figures/head.h"
#include "content/art/stadium/props.h"
#include "content/scenes/kit_show.h"
#include "content/screens/kit.h"
#include "engine/animation/bone.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/model_view.h"
#include "presentation/figure_variety.h"
#include "shell/extras/gallery_browser.h"
#include "shell/menu_decorations.h"
#include "state/clip_names.h"
#include "state/kits.h"
#include "state/scene_names.h"
#include "state/sprite_paths.h"

namespace content {
namespace {

using engine::Vec3;
using Pages = std::vector<GalleryBrowser::Page>;

// Sets the height of a strip as well, since the strips of a page share one column.
constexpr std::size_t kStripsAPage = 3;
// Counts the frozen frames; the moving figure at the end of a strip comes on top of these.
constexpr int kFramesAStrip = 8;
// Goes with the 10 columns used for flags, which makes 6 rows a page.
constexpr std::size_t kFlagsAPage = 60;
constexpr engine::BoxStyle kLawn{.top = engine::rgb(0x8fd0f5), .bottom = engine::rgb(0x58b04a), .radius = 14};

/// Sees `height` metres around `centre`, from so far away that there is hardly any perspective.
Node stage(float centre, float height, std::function<void(Object&)> populate) {
    constexpr float kDistance = 60;
    return stack({
        stack().fill().then([=](Object& object) {
            auto& view = object.add<engine::ModelView>();
            view.target = {0, centre, 0};
            // The eye sits 6 above the target at a distance of 60, so the view slopes down by 1 in
            // 10, a little under 6 degrees.
            view.eye = {0, centre + 6, kDistance};
            // For small angles the angle in radians is nearly height over distance, so no
            // arctangent is needed. A height of 2.1 gives 2.1 / 60 = 0.035 radians, about 2
            // degrees. A much shorter distance would make the shortcut inaccurate.
            view.fieldOfView = glm::degrees(height / kDistance);
            populate(object);
        }),
    }).background(kLawn).fill();
}

/// The figure in place `index` of a row of `count`, counted from the viewer's left.
engine::ClipPlayer& addToRow(Object& view, const Figure& figure, int index, int count, float spacing, float degrees) {
    // Centres the row on x = 0 and runs from positive to negative x. Five figures 0.82 apart stand
    // at 1.64, 0.82, 0, -0.82 and -1.64. Dividing by 2.0f keeps the half step for even counts:
    // four figures start at 1.5 spacings.
    Object& object = view.addChild("Figure", {((count - 1) / 2.0f - index) * spacing, 0, 0});
    object.turn(engine::kUp, degrees);
    return dressFigure(object, figure);
}

// The lambda owns a copy of the figures, because the view is filled from a node that can outlive
// this call. Capturing by reference would leave it with a dead parameter.
Node lineUp(std::vector<Figure> figures, float centre, float height, float spacing, float degrees) {
    return stage(centre, height, [=](Object& view) {
        const int count = static_cast<int>(figures.size());
        for (int i = 0; i < count; ++i) addToRow(view, figures[i], i, count, spacing, degrees);
    });
}

void addFigurePages(Pages& pages) {
    // The same five figures are made for two levels of detail, so the first two pages can be
    // compared figure by figure.
    const auto cast = [](Detail detail) {
        return std::vector<Figure>{
            {.detail = detail, .looks = 0},
            {.kit = kitMaterial(sprites::kit(2)), .build = Build::Woman, .detail = detail, .number = 7, .looks = 0},
            {.role = Role::Keeper, .detail = detail, .number = 1, .looks = 1},
            {.role = Role::Referee, .detail = detail, .looks = 3},
            {.build = Build::Woman, .role = Role::Dancer, .detail = detail, .looks = 2},
        };
    };
    const auto heads = [](Build build) {
        std::vector<Figure> figures;
        // One head for each face the build has. Kits are numbered from 1 while looks start at 0,
        // hence the + 1.
        for (int looks = 0; looks < std::ssize(faces(build)); ++looks) {
            figures.push_back({kitMaterial(sprites::kit(looks + 1)), build, Role::Player, Detail::Fine, 10, looks});
        }
        // A height of 0.8 around 1.58 frames the band from 1.18 to 1.98 metres, which leaves heads
        // and shoulders.
        return lineUp(figures, 1.58f, 0.8f, 0.46f, -18);
    };
    pages.push_back({"Figures", lineUp(cast(Detail::Fine), 0.92f, 2.1f, 0.82f, -18)});
    // Turned by 145 degrees where the first page turns by 18, so this page shows the figures
    // largely from the other side.
    pages.push_back({"Figures as in a match", lineUp(cast(Detail::Match), 0.92f, 2.1f, 0.82f, -145)});
    pages.push_back({"Faces", column({heads(Build::Man), heads(Build::Woman)}).gap(6).fill()});
}

/// The poses that strain the joints most, from close by.
void addPosePage(Pages& pages) {
    struct Still {
        std::string_view clip;
        float time;
        Role role = Role::Player;
    };
    // Static, so that the lambda below can read it without a capture after this function has
    // returned. The times are fractions of the clip, not seconds.
    static constexpr Still kStills[] = {{clips::kSprint, 0.35f},
                                        {clips::kCelebrations[2], 0.08f},
                                        {clips::kCatchLow, 0.16f, Role::Keeper},
                                        {clips::kDances[1], 0.375f, Role::Dancer}};
    pages.push_back({"Poses", stage(1.05f, 2.4f, [](Object& view) {
        for (int i = 0; i < std::ssize(kStills); ++i) {
            const Build build = kStills[i].role == Role::Dancer ? Build::Woman : Build::Man;
            const Figure figure{.build = build, .role = kStills[i].role, .detail = Detail::Fine, .looks = i};
            auto& player = addToRow(view, figure, i, std::ssize(kStills), 1.1f, -35);
            // The clip has to be playing before the time is set, as the time applies to the
            // current clip. Zero speed then holds the pose; without it the figure would move on
            // from there.
            player.play(kStills[i].clip);
            player.setNormalisedTime(kStills[i].time);
            player.speed = 0;
        }
    })});
}

void addKitPages(Pages& pages) {
    std::vector<Figure> clubs, nations;
    std::vector<Node> shirts;
    // Kit numbers run from 1 up to and including `kCount`. The same number picks the kit, the
    // shirt number and the looks, so the figures and the shirt pictures below them come in the
    // same order.
    for (int number = 1; number <= kits::kCount; ++number) {
        clubs.push_back({.kit = kitMaterial(sprites::kit(number)), .number = number, .looks = number});
        shirts.push_back(picture(sprites::shirt(number), 70, 70));
    }
    for (std::string_view nation : kits::kNations) {
        // The size is read before the push, so the first nation gets looks 0, the second 1, and so
        // on.
        nations.push_back({.kit = kitMaterial(sprites::nationalKit(nation)),
                           .looks = static_cast<int>(nations.size())});
    }
    pages.push_back({"Kits", column({
        lineUp(clubs, 0.92f, 2.1f, 0.72f, 0),
        row(shirts).gap(6),
        lineUp(nations, 0.92f, 2.1f, 1, 0),
    }).gap(6).fill()});
}

// The behaviours are put on plain stand-alone objects here, so they can be watched without the
// menu. The changing picture starts from decoration 0, a path that `defineGallery` has to define.
void addDecorationPage(Pages& pages) {
    pages.push_back({"Menu decorations", row({
        picture(sprites::kManagerPortrait, 320, 400),
        stage(1, 2.6f, [](Object& view) {
            addKitShow(view).turn(engine::kUp, -20);
            Object& drifter = view.addChild("Backdrop", {-1.2f, -0.4f, -1.7f});
            dressFigure(drifter, {.role = Role::Referee, .looks = 5});
            drifter.add<PlayerPromoScript>();
            drifter.add<MeshScroll>();
        }),
        picture(sprites::decoration(0), 160, 160).with<SpriteChanger>(),
    }).gap(theme::kGap).fill()});
}

// Looks for the words inside the name, not for equality: "catch" also matches a longer clip name
// that contains it. A short new word can therefore catch more clips than intended.
bool isAmong(std::string_view name, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [name](std::string_view word) { return name.find(word) != name.npos; });
}

/// Shows the ball up to the moment in which the clip parts with it.
void addBall(engine::ClipPlayer& player) {
    // Needs a clip in play and its time already set, since both the name and the moment decide
    // about the ball. `clipStrip` calls this last for that reason.
    const engine::AnimationClip& clip = *player.clip();
    const bool kicked = isAmong(player.clipName(), {clips::kPass, clips::kShot});
    const bool carried = isAmong(player.clipName(), {"throw", "catch", "hold"});
    if (!kicked && !carried) return;
    // The first event marks the parting, with 0.05 of the clip as leeway. For an event at 0.4, the
    // strip's frames at 0.005, 0.136, 0.267 and 0.398 show the ball and the one at 0.529 does not.
    // A clip without events keeps it in all its frozen frames.
    if (!clip.events.empty() && player.normalisedTime() > clip.events.front().normalisedTime + 0.05f) return;
    // Starts on the ground in front of the figure, which suits kicks. For carried balls the
    // follower ties it to the right hand instead.
    Object& ball = player.object().addChild("Ball", {0, 0.12f, 0.6f});
    addBallModel(ball);
    if (carried) ball.add<engine::BoneFollower>(engine::Bone(player.object(), bones::kRightHand));
}

/// Frames from the start of a clip to its end, and then the clip in motion.
Node clipStrip(const std::string& name) {
    // Captures the name by value, as the view may be filled after the caller's string is gone.
    return stage(1.2f, 2.9f, [name](Object& view) {
        Figure figure{.looks = 0};
        if (isAmong(name, {"keeper", "dive", "catch", clips::kGoalKick})) figure.role = Role::Keeper;
        // Replaces the whole figure, so it overrides the keeper role if a name matches both lists.
        if (isAmong(name, {"dance"})) figure = {.build = Build::Woman, .role = Role::Dancer, .looks = 0};
        const bool sideOn = isAmong(name, {"walk", "run", "sprint", "pass", "shot", "kick", "throw", "slide", "fall"});
        // The `<=` is deliberate: frames 0 to 7 are frozen, and the ninth figure keeps playing and
        // is left without a ball. The frozen times run from 0.005 to 7 * 0.131 + 0.005 = 0.922, so
        // they stay inside the clip; more frames a strip would call for a smaller step.
        for (int frame = 0; frame <= kFramesAStrip; ++frame) {
            auto& player = addToRow(view, figure, frame, kFramesAStrip + 1, 1.65f, sideOn ? -75 : -22);
            player.play(name);
            if (frame == kFramesAStrip) continue;
            // Uneven, so that the frames of a clip that repeats itself do not all catch the same pose.
            player.setNormalisedTime(frame * 0.131f + 0.005f);
            player.speed = 0;
            addBall(player);
        }
    }).child(literal(name).colour(theme::kNight).fontSize(theme::kSmallText).anchored(anchor::kTopLeft, {10, 2}));
}

/// Spreads the cells over as many pages as they need.
void addGridPages(Pages& pages, const std::string& title, const std::vector<Node>& cells, std::size_t aPage,
                  int columns) {
    for (std::size_t first = 0; first < cells.size(); first += aPage) {
        // The end is capped at the number of cells, as the last page may be short. With 130 cells
        // and 60 a page, the pages take 60, 60 and 10, and the last gets 50 empty fillers so that
        // its cells keep their usual places. No cells means no page.
        std::vector<Node> part(cells.begin() + first, cells.begin() + std::min(first + aPage, cells.size()));
        while (part.size() < aPage) part.push_back(stack().fill());
        pages.push_back({title, grid(columns, 6, part).fill()});
    }
}

void buildGallery() {
    Object& root = engine::spawn("Gallery");
    auto& browser = root.add<GalleryBrowser>();
    // The order of these calls is the order of the pages.
    addFigurePages(browser.pages);
    addPosePage(browser.pages);
    addKitPages(browser.pages);
    addDecorationPage(browser.pages);

    std::vector<Node> strips, flags;
    for (const std::string& name : engine::Resources<engine::AnimationClip>::paths()) strips.push_back(clipStrip(name));
    // This prefix both selects the flag textures and is cut from their labels, so the two uses
    // have to agree.
    const std::string flagFolder = sprites::flag("");
    for (const std::string& path : engine::Resources<engine::Texture>::paths()) {
        if (!path.starts_with(flagFolder)) continue;
        flags.push_back(column({picture(path, 80, 60), literal(path.substr(flagFolder.size())).fontSize(16)}).fill());
    }
    addGridPages(browser.pages, "Clips", strips, kStripsAPage, 1);
    addGridPages(browser.pages, "Flags", flags, kFlagsAPage, 10);

    canvas(root, Layer::Screen, {
        backdrop(),
        column({
            stack().fill().as(browser.holder),
            stepper(iconButton("left").named("Previous").onTap(browser, HANDLER(GalleryBrowser, turnPage), -1),
                    literal("").width(420).as(browser.titleLabel),
                    iconButton("right").named("Next").onTap(browser, HANDLER(GalleryBrowser, turnPage), 1)),
        }).padding(8).gap(8).fill(),
    });
}

}  // namespace

void defineGallery() {
    engine::defineScene(scenes::kGallery, buildGallery);
    for (int index = 0; index < sprites::kDecorationCount; ++index) {
        // The texture is loaded inside the callback, not while defining. `index` is captured by
        // value because the loop variable is gone by then. Decoration 0 borrows shirt 1, so the
        // highest decoration needs a shirt numbered one above its index.
        engine::Resources<engine::Texture>::define(sprites::decoration(index), [index] {
            return engine::Resources<engine::Texture>::load(sprites::shirt(index + 1));
        });
    }
}

}  // namespace content
