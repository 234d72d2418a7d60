/*
 * Describes the animations of outfield figures and keepers as lists of states, and passes clip
 * events back to the rules. A state is entered through the parameter in `when` or through a
 * condition such as `isSad`, which asks the rules directly. In the other direction, an event in a
 * clip calls the matching method of `Player` or `GoalKeeper`.
 */
#include "content/scenes/match/animators.h"

#include "match/animation_hooks.h"
#include "match/animation_parameters.h"
#include "match/goal_keeper.h"
#include "match/player.h"
#include "state/clip_names.h"

namespace content {
namespace {

using engine::Animator;
using engine::AnimatorState;
using namespace motion;

// Makes new hooks on each call, in the order of the type arguments. The state lists are rebuilt
// for each figure, so no two figures share a hook.
template <class... Hooks>
std::vector<std::shared_ptr<engine::StateHook>> hooks() {
    return {std::make_shared<Hooks>()...};
}

// The referee uses these states without a `Player`, so a missing component has to count as not
// sad.
bool isSad(const Animator& animator) {
    const auto player = animator.object().get<Player>();
    return player && player->state == Player::Player_State::SAD;
}

bool isHoldingBall(const Animator& animator) {
    const auto keeper = animator.object().get<GoalKeeper>();
    return keeper && keeper->hasBall();
}

std::vector<AnimatorState> outfieldStates() {
    using namespace clips;
    // `kBlendVal` picks among a state's clips, so their order must agree with the values the rules
    // set. `kWalk` and `kIdle` exist in both `motion` and `clips`, hence the written-out
    // namespaces.
    return {
        {.name = kDeath, .when = kDeath, .clips = {kInjuryFall}},
        {.name = kAirborne, .when = kAirborne, .clips = {kFlail}},
        {.name = kCelebration,
         .when = kCelebration,
         .clips = {kCelebrations.begin(), kCelebrations.end()},
         .chosenBy = kBlendVal,
         .hooks = hooks<CelebrationSMB>()},
        {.name = kAction,
         .when = kAction,
         .clips = {kPass, kShot, kThrowIn, kSlide, kPowerShot},
         .chosenBy = kBlendVal,
         .fadeSeconds = 0.08f,
         .hooks = hooks<ActionSMB>()},
        {.name = kMoving,
         .when = kMoving,
         .clips = {clips::kWalk, kRun, kSprint},
         .chosenBy = kBlendVal,
         .keepsChoosing = true,
         .hooks = hooks<MoveSMB>()},
        {.name = "sad", .condition = isSad, .clips = {kDejection}, .fadeSeconds = 0.5f},
        {.name = motion::kIdle,
         .clips = {kReady, kIdles[0], kIdles[1], kIdles[2], kIdles[3]},
         .chosenBy = kBlendVal,
         .fadeSeconds = 0.25f,
         .hooks = hooks<IdleSMB>()},
    };
}

std::vector<AnimatorState> keeperStates() {
    using namespace clips;
    // The low catch fills the first four places of `kAction`, so four choices lead to the same
    // clip; removing a repeat would shift the high catch and the dives.
    return {
        {.name = kThrow, .when = kThrow, .clips = {kKeeperThrow}, .hooks = hooks<GKHandSMB, GkThrowSmb>()},
        {.name = kShoot, .when = kShoot, .clips = {kGoalKick}, .hooks = hooks<GKActionSMB>()},
        {.name = kAction,
         .when = kAction,
         .clips = {kCatchLow, kCatchLow, kCatchLow, kCatchLow, kCatchHigh, kDiveLeftLow, kDiveLeftHigh, kDiveRightLow,
                   kDiveRightHigh},
         .chosenBy = kBlend,
         .fadeSeconds = 0.06f,
         .hooks = hooks<GKMoveSMB>()},
        {.name = motion::kWalk,
         .when = motion::kWalk,
         .clips = {kKeeperWalk, kRun},
         .chosenBy = kBlend,
         .keepsChoosing = true},
        {.name = "hold", .condition = isHoldingBall, .clips = {kKeeperHold}, .hooks = hooks<GKRestSMB>()},
        {.name = "rest", .clips = {kKeeperStance}, .hooks = hooks<GKRestSMB>()},
    };
}

template <class Rules>
void bindEvent(Animator& animator, std::string_view event, void (Rules::*handler)()) {
    // The component is looked up once, here. If it is absent, the event does nothing, even if one
    // is added later. Whether the rules are running is asked anew at each event.
    animator.onEvent(event, [rules = animator.object().get<Rules>(), handler] {
        if (rules && rules->isRunning()) (*rules.*handler)();
    });
}

}  // namespace

Animator& addOutfieldAnimator(engine::Object& figure) {
    auto& animator = figure.add<Animator>(outfieldStates());
    bindEvent(animator, clip_events::kPass, &Player::_eventPass);
    bindEvent(animator, clip_events::kShoot, &Player::_eventShoot);
    bindEvent(animator, clip_events::kThrow, &Player::_eventThrow);
    bindEvent(animator, clip_events::kTackle, &Player::_eventTackle);
    return animator;
}

Animator& addKeeperAnimator(engine::Object& figure) {
    auto& animator = figure.add<Animator>(keeperStates());
    bindEvent(animator, clip_events::kHitGround, &GoalKeeper::_eventHitGround);
    return animator;
}

}  // namespace content
