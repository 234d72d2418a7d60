/*
 * Builds the motions in which a player plays the ball, slides, flails or falls hurt, and defines
 * their clips. A motion is a list of stances, mostly keyed by fractions of the clip from 0 to 1,
 * so its length in seconds can change without touching the poses. For passes, shots and the
 * throw-in, one number sets both the key at which the ball is met or released and the clip's
 * event, which keeps the two together.
 */
#include "content/art/clips/motion.h"
#include "state/clip_names.h"

namespace content {
namespace {

// The pass, the strikes and the slide all start from this stance. The slide also returns to it,
// while the pass, the strikes and the throw-in end with its arms only, their feet still apart.
constexpr Stance kPoised{.shift = {0, -0.04f, 0}, .hips = {6, 0, 0}, .arms = both(Arm{5, 14, -14, 50})};

/// With the inside of the right foot.
Motion pass(float contact) {
    // The standing foot has the same place in each key from the backswing to the end, so the body
    // travels over it. A different value in one key would make it slide over the grass.
    constexpr Foot kPlanted{.ahead = 0.2f, .out = 0.14f};
    // The backswing is timed from the contact: 0.4 puts it at 0.22. The contact must stay below
    // 0.64, where the follow-through is fixed, to keep the keys in order.
    return keyed({
        {0, kPoised},
        {contact * 0.55f, {.shift = {-0.05f, -0.07f, 0.08f}, .hips = {8, 18, 0}, .chest = {8, -22, 0}, .head = {18, 0, 0},
                           .arms = {{30, 42, -15, 35}, {-15, 25, -15, 30}},
                           .feet = {kPlanted, {-0.38f, 0.16f, 45, 0.14f, 35}}}},
        {contact, {.shift = {-0.06f, -0.09f, 0.15f}, .hips = {0, 8, 0}, .chest = {14, 0, 0}, .head = {22, -6, 0},
                   .arms = {{22, 48, -15, 35}, {-22, 28, -15, 30}}, .feet = {kPlanted, {0.45f, 0.05f, 0, -0.04f, 68}}}},
        {0.64f, {.shift = {-0.06f, -0.06f, 0.18f}, .hips = {-8, -6, 0}, .chest = {14, 18, 0}, .head = {6, -10, 0},
                 .arms = {{35, 30, -25, 50}, {-32, 26, -15, 30}}, .feet = {kPlanted, {0.68f, 0.26f, -20, 0, 52}}}},
        {1, {.shift = {0, -0.04f, 0.1f}, .hips = {6, 0, 0}, .arms = kPoised.arms, .feet = {kPlanted, {0.1f}}}},
    });
}

struct Strike {
    // A fraction of the clip, above 0 and below 1, since the other keys are spaced in proportion
    // before and after it.
    float contact;
    /// From 0 for a firm shot to 1 for one that takes the kicker off the ground.
    float power;
    // The poses are drawn for the default distance; any difference from it shifts them forward or
    // back.
    float ballAhead = 0.6f;
};

/// With the right instep.
Motion strike(const Strike& kick) {
    const float power = kick.power;
    // The goal kick's distance of 0.9 gives a step of 0.3, so the standing foot lands at 0.6
    // instead of 0.3 and the kicking foot meets the ball at 0.67 instead of 0.37.
    const float step = kick.ballAhead - 0.6f;
    const Foot planted{.ahead = 0.3f + step, .out = 0.17f};
    // The share of the clip left for the follow-through. A contact at 0.36 leaves 0.64, so the
    // next keys fall at about 0.55 and 0.78, in order and before the end.
    const float rest = 1 - kick.contact;
    // Power widens the backswing and the follow-through and adds the leap, but leaves the contact
    // stance alone, so strikes of different power meet the ball in the same pose.
    return keyed({
        {0, kPoised},
        {kick.contact * 0.3f,
         {.shift = {-0.02f, -0.02f, 0.04f + step / 2}, .hips = {4, 12, 0}, .chest = {0, -14, 0}, .head = {14, 0, 0},
          .arms = {{25, 45, -10, 35}, {-20, 25, -10, 35}},
          .feet = {{0.22f + step / 2, 0.1f, -10, 0.15f}, {-0.2f, 0.08f, 50}}}},
        {kick.contact * 0.66f,
         {.shift = {-0.06f, -0.08f, 0.12f + step}, .hips = {10, 24 + 10 * power, 8}, .chest = {-12 - 10 * power, -30, 0},
          .head = {26, 4, -6}, .arms = {{35, 78 + 25 * power, 0, 20}, {-42, 35, -10, 25}},
          .feet = {planted, {step - 0.62f, 0.42f + 0.22f * power, 115, 0.17f}}}},
        {kick.contact,
         {.shift = {-0.09f, -0.09f, 0.22f + step}, .hips = {-4, 0, 10}, .chest = {20, 4, -4}, .head = {24, 0, -4},
          .arms = {{25, 70, -15, 30}, {-25, 32, -10, 25}}, .feet = {planted, {0.37f + step, 0.03f, 52, 0, 0}}}},
        {kick.contact + rest * 0.3f,
         {.shift = {-0.07f, -0.01f, 0.3f + step}, .hips = {-20 - 8 * power, -22, 6}, .chest = {30, 44, 0},
          .head = {-2, -20, 0}, .arms = {{62, 12, -50, 45}, {-48, 45, -10, 20}},
          .feet = {{planted.ahead, 0, 32, planted.out}, {1.08f + step, 0.72f + 0.3f * power, -35, -0.1f, -10}},
          .leap = {0, 0.2f * power, 0}}},
        {kick.contact + rest * 0.66f,
         {.shift = {-0.04f, -0.08f, 0.28f + step}, .hips = {4, -12, 2}, .chest = {12, 18, 0}, .head = {-8, -6, 0},
          .arms = {{25, 26, -25, 50}, {-18, 34, -10, 40}}, .feet = {planted, {0.5f + step, 0.1f, 5, 0.04f}}}},
        {1, {.shift = {0, -0.04f, 0.2f + step}, .hips = {6, 0, 0}, .arms = kPoised.arms,
             .feet = {planted, {0.2f + step}}}},
    });
}

// The release has to lie between the fixed keys at 0.44 and 0.76.
Motion throwIn(float release) {
    constexpr Pair<Foot> kStriding{{0.24f}, {-0.26f, 0, 12}};
    // Both feet stay where `kStriding` has them; only the rear foot's third value differs, 52
    // against 12. So neither foot travels while the ball is thrown.
    constexpr Pair<Foot> kDragging{{0.24f}, {-0.26f, 0, 52}};
    return keyed({
        {0, {.arms = both(Arm{28, 2, -14, 80})}},
        {0.2f, {.chest = {-4, 0, 0}, .arms = both(Arm{148, 6, -24, 50}), .feet = {{0.14f, 0.07f}, {-0.1f}}}},
        {0.44f, {.shift = {0, -0.09f, 0.02f}, .hips = {-10, 0, 0}, .chest = {-26, 0, 0}, .head = {18, 0, 0},
                 .arms = both(Arm{168, 10, -22, 95}), .feet = kStriding}},
        {release, {.shift = {0, -0.02f, 0.08f}, .hips = {4, 0, 0}, .chest = {6, 0, 0}, .head = {-10, 0, 0},
                   .arms = both(Arm{150, -4, -14, 18}), .feet = kDragging}},
        {0.76f, {.shift = {0, -0.06f, 0.1f}, .hips = {14, 0, 0}, .chest = {22, 0, 0}, .head = {-28, 0, 0},
                 .arms = both(Arm{92, 8, -14, 10}), .feet = kDragging}},
        {1, {.shift = {0, -0.02f, 0.06f}, .arms = kPoised.arms, .feet = {{0.24f}, {-0.1f}}}},
    });
}

Motion slide() {
    // Used twice with slightly different leans, 62 at 0.25 and 56 at 0.6, so the player stays down
    // and almost still while the tackle event fires.
    const auto down = [](float lean) {
        return Stance{.shift = {0, -0.78f, -0.05f}, .hips = {-lean, -14, 14}, .chest = {22, 8, 0}, .head = {24, 6, -10},
                      .arms = {{-62, 38, 0, 12}, {75, 55, 10, 40}},
                      .feet = {{0.26f, 0.02f, 10, -0.02f, 62}, {0.8f, 0.03f, -52, 0.06f, 0}}};
    };
    return keyed({
        {0, kPoised},
        {0.11f, {.shift = {0, -0.3f, 0}, .hips = {-24, -8, 6}, .chest = {16, 0, 0}, .head = {12, 0, 0},
                 .arms = {{-35, 40, 0, 25}, {50, 45, 0, 45}},
                 .feet = {{-0.05f, 0, 25, 0.1f, 25}, {0.55f, 0.16f, -30, 0.08f}}}},
        {0.25f, down(62)},
        {0.6f, down(56)},
        {0.8f, {.shift = {0, -0.42f, -0.02f}, .hips = {20, 0, 4}, .chest = {22, 0, 0}, .head = {-24, 0, 0},
                .arms = {{15, 30, 0, 20}, {55, 25, -10, 50}}, .feet = {{-0.08f, 0, 25, 0.12f, 20}, {0.3f}}}},
        {1, kPoised},
    });
}

Motion flail() {
    const Stance kicking{.hips = {-14, 10, 0}, .chest = {-12, -14, 8}, .head = {-18, 0, 0},
                         .arms = {{40, 135, 40, 30}, {-20, 75, 30, 55}},
                         .feet = {{0.35f, 0.42f, 10, 0.24f, 20}, {-0.3f, 0.16f, 70, 0.24f, 20}}};
    // The stance and its mirror image make up the whole cycle, so both sides of the body take both
    // poses in each loop.
    return cycle({kicking, mirrored(kicking)});
}

Motion injuryFall() {
    // `bounce` jolts the trunk and limbs on landing, going 14, 22, 0, while `knee` draws one leg
    // up from 0.3 to 1. The last two keys hardly differ, so the body comes to rest, and the clip
    // ends lying down.
    const auto flat = [](float bounce, float knee) {
        return Stance{.chest = {bounce, 0, 0}, .head = {bounce, 30 * knee, 0},
                      .arms = {{4 + bounce, 72, 80, 35}, {4 + bounce, 48, -80, 15}},
                      .feet = {{0.02f + bounce / 50, 0.02f, 20, 0.24f, 30}, {bounce / 50, 0.3f * knee, 55, 0.16f, 15}},
                      .tumble = {-90, 0, 0}, .leap = {0, -0.7f, -0.45f}, .lying = 1};
    };
    return keyed({
        {0, {.chest = {-12, 0, 0}, .head = {-20, 0, 0}, .arms = both(kBalancing)}},
        {0.2f, {.shift = {0, -0.22f, -0.14f}, .chest = {14, 0, 0}, .head = {-10, 0, 0},
                .arms = both(Arm{75, 40, 0, 35}), .feet = {{}, {0.25f, 0.14f}}, .tumble = {-26, 0, 0}, .lying = 1}},
        {0.42f, flat(14, 0.3f)},
        {0.54f, flat(22, 0.6f)},
        {0.72f, flat(0, 0.9f)},
        {1, flat(0, 1)},
    });
}

// For clips with exactly one event. Those without any are defined directly.
void defineAction(std::string_view name, float seconds, engine::AnimationClip::Event event, Motion motion) {
    defineClip(name, {.seconds = seconds, .events = {event}}, std::move(motion));
}

}  // namespace

void defineBallPlayClips() {
    // Each of these times goes to the motion and to its event. Changed in only one place, the ball
    // would leave before or after the foot or hands reach it.
    constexpr float kPassContact = 0.4f;
    constexpr float kThrowRelease = 0.6f;
    constexpr Strike kShot{.contact = 0.36f, .power = 0};
    constexpr Strike kPowerShot{.contact = 0.38f, .power = 1};
    defineAction(clips::kPass, 0.5f, {clip_events::kPass, kPassContact}, pass(kPassContact));
    defineAction(clips::kShot, 0.7f, {clip_events::kShoot, kShot.contact}, strike(kShot));
    defineAction(clips::kPowerShot, 0.9f, {clip_events::kShoot, kPowerShot.contact}, strike(kPowerShot));
    defineAction(clips::kThrowIn, 1.1f, {clip_events::kThrow, kThrowRelease}, throwIn(kThrowRelease));
    defineAction(clips::kSlide, 0.9f, {clip_events::kTackle, 0.4f}, slide());
    // At half power the leap is 0.1. The clip carries no event; its contact comes 0.425 * 1.2 =
    // 0.51 seconds in.
    defineClip(clips::kGoalKick, {.seconds = 1.2f}, strike({.contact = 0.425f, .power = 0.5f, .ballAhead = 0.9f}));
    defineLoop(clips::kFlail, 0.45f, flail());
    defineClip(clips::kInjuryFall, {.seconds = 1.1f}, injuryFall());
}

}  // namespace content
