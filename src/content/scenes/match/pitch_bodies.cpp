/*
 * Gives the pitch its solid bodies (ground, boards, goal frames and nets) and its triggers (goals,
 * keepers' areas and lines). The parts at a goal are laid out in the frame of an object on the
 * goal line that faces the centre, so one set of numbers serves both ends. `addPitchTriggers`
 * builds an `End` for each side and copies its handles to the director, whose two keepers must be
 * set beforehand because they are dereferenced unchecked.
 */
#include "content/scenes/match/pitch_bodies.h"

#include "engine/scene/scene.h"
#include "match/core_game.h"
#include "match/goal_keeper.h"
#include "match/pitch.h"
#include "match/triggers/area.h"
#include "match/triggers/goal.h"
#include "match/triggers/line_triggers.h"
#include "presentation/scenery/scene_dressing.h"
#include "state/tags.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec3;
using namespace pitch;

// The centre of a post. Its inner face lies at half the goal width, so the opening is exactly
// `kGoalWidth` wide.
constexpr float kPostX = kGoalWidth / 2 + kPostRadius;
constexpr float kNetThickness = 0.3f;
/// A trigger begins this far beyond its line, so that the whole ball has crossed when it touches.
constexpr float kWholeBall = 2 * kBallRadius;
/// Further than a ball flies before the whistle.
constexpr float kFarAway = 60;

constexpr engine::Surface kGrass{.friction = 0.7f, .bounciness = 0.85f};
constexpr engine::Surface kMetal{.friction = 0.2f, .bounciness = 1};
constexpr engine::Surface kNet{.friction = 3, .bounciness = 0.08f};
constexpr engine::Surface kBoard{.friction = 0.7f, .bounciness = 0.3f};

/// Between two opposite corners in the object's frame.
engine::BoxCollider& addBox(Object& object, Vec3 corner, Vec3 opposite) {
    // The absolute value lets the corners come in either order, as happens when a caller
    // multiplies x by a side of -1.
    auto& box = object.add<engine::BoxCollider>(glm::abs(opposite - corner));
    box.centre = (corner + opposite) / 2.0f;
    return box;
}

void addVolume(Object& object, Vec3 corner, Vec3 opposite) {
    addBox(object, corner, opposite).isTrigger = true;
}

/// An object on the middle of the goal line at that end (+1 or -1) which faces into the pitch; so in its frame the
/// goal lies at negative z.
Object& spawnOnGoalLine(std::string_view name, float end, float metresIntoPitch = 0) {
    Object& object = engine::spawn(name, {0, 0, end * (kHalfLength - metresIntoPitch)});
    // At the +1 end this turns the object half round, so its +x is the pitch's -x; at the -1 end
    // the axes agree.
    object.lookAt({});
    return object;
}

void addGoalFrame(float end) {
    Object& frame = spawnOnGoalLine("Goal frame", end);
    frame.add<MaterialSound>();
    const auto addBar = [&](Vec3 centre, float length, engine::CapsuleCollider::Axis axis) {
        // `length` runs between the centres of the rounded ends, and each end adds a radius.
        auto& bar = frame.add<engine::CapsuleCollider>(kPostRadius, length + 2 * kPostRadius);
        bar.centre = centre;
        bar.axis = axis;
        bar.surface = kMetal;
    };
    Object& net = spawnOnGoalLine("Net", end);
    net.tag = tags::kScenery;
    // The crossbar is centred a radius above `kGoalHeight`, which puts its underside at that
    // height. The net starts a radius behind the back of the posts.
    const float outside = kPostX + kNetThickness, top = kGoalHeight + kPostRadius, front = -2 * kPostRadius;

    for (const float side : {-1.0f, 1.0f}) {
        addBar({side * kPostX, kGoalHeight / 2, 0}, kGoalHeight, engine::CapsuleCollider::Axis::Y);
        addBox(net, {side * kPostX, -1, front}, {side * outside, top, -kGoalDepth}).surface = kNet;
    }
    addBar({0, top, 0}, 2 * kPostX, engine::CapsuleCollider::Axis::X);
    addBox(net, {-outside, top, front}, {outside, top + 0.15f, -kGoalDepth}).surface = kNet;
    addBox(net, {-outside, -1, -kGoalDepth}, {outside, top, -kGoalDepth - kNetThickness}).surface = kNet;
}

struct End {
    engine::Handle<Object> goalPoint, goalKickSpot, endLine, goal, area;
};

// Reads `area` and `goalKickSpot` from `parts`, so both must be filled before the call.
Object& addEndLine(float end, const End& parts, Object& keeper) {
    Object& line = spawnOnGoalLine("End line", end);
    line.tag = keeper.tag == tags::kOwnKeeper ? tags::kOwnEndLine : tags::kOpponentEndLine;
    // Parted around the goal, and out of reach of a ball that is inside the net.
    const float besideGoal = kPostX + kNetThickness / 2;
    for (const float side : {-1.0f, 1.0f}) {
        // Four boxes leave the goal free: one on each side, and below one above the crossbar and
        // one behind the net.
        addVolume(line, {side * besideGoal, -1, -kWholeBall}, {side * kFarAway, kFarAway, -kFarAway});
    }
    addVolume(line, {-besideGoal, kGoalHeight + 0.22f, -kWholeBall}, {besideGoal, kFarAway, -kFarAway});
    addVolume(line, {-besideGoal, -1, -kGoalDepth - kNetThickness}, {besideGoal, kGoalHeight, -kFarAway});

    auto& rules = line.add<Corner_Script>();
    // The spots lie 0.1 inside both lines. As the frame turns with the end, `downPosition` is on
    // the pitch's +x side at the +1 end and on its -x side at the other.
    rules.downPosition = line.addChild("Corner spot", {-kHalfWidth + 0.1f, 0, 0.1f});
    rules.upPosition = line.addChild("Corner spot", {kHalfWidth - 0.1f, 0, 0.1f});
    rules.area = parts.area;
    rules.point_goalkick = parts.goalKickSpot;
    rules.goalKeeper = keeper;
    return line;
}

End addEnd(float end, CoreGame& director, Object& keeper) {
    End parts;
    parts.goalPoint = spawnOnGoalLine("Goal point", end);
    parts.goalKickSpot = spawnOnGoalLine("Goal-kick spot", end, kGoalAreaDepth);
    // Lifted so that a ball centred here rests on the grass.
    parts.goalKickSpot->localPosition.y = kBallRadius;

    parts.area = spawnOnGoalLine("Keeper's area", end);
    // The area is 14 wide and reaches from 6 in front of the goal line to 1 beyond the goal's
    // depth.
    addVolume(*parts.area, {-7, -1, 6}, {7, 8, -kGoalDepth - 1});
    parts.area->add<Area>().goalkeeper = keeper.get<GoalKeeper>();

    parts.goal = spawnOnGoalLine("Goal", end);
    parts.goal->tag = keeper.tag == tags::kOwnKeeper ? tags::kOwnGoal : tags::kOpponentGoal;
    // Stops 0.1 short of the crossbar's underside and of the back net.
    addVolume(*parts.goal, {-kGoalWidth / 2, -1, -kWholeBall},
              {kGoalWidth / 2, kGoalHeight - 0.1f, -kGoalDepth + 0.1f});
    auto& goal = parts.goal->add<Goal>();
    goal.goalKeeper = keeper;
    goal.ingame = director;

    parts.endLine = addEndLine(end, parts, keeper);
    return parts;
}

}  // namespace

void addPitchBodies() {
    engine::spawn("Ground").add<engine::GroundCollider>().surface = kGrass;

    Object& boards = engine::spawn("Boards");
    boards.tag = tags::kScenery;
    for (const float side : {-1.0f, 1.0f}) {
        // Higher than they look, to keep the ball out of the stands.
        constexpr float kHeight = 12, kThickness = 2;
        addBox(boards, {side * kBoardsX, -1, -kBoardsZ}, {side * (kBoardsX + kThickness), kHeight, kBoardsZ}).surface =
            kBoard;
        // The end boards stop at `kBoardsX`, where the side boards begin, so the four meet at the
        // corners without a gap.
        addBox(boards, {-kBoardsX, -1, side * kBoardsZ}, {kBoardsX, kHeight, side * (kBoardsZ + kThickness)}).surface =
            kBoard;
        addGoalFrame(side);
    }
}

void addPitchTriggers(CoreGame& director) {
    // The own side has the +1 end and fills the director's members that end in 1 or `own`; the
    // opponents have the -1 end and fill the others.
    const End own = addEnd(1, director, *director.goalKeeperOwn);
    director.goalPosition1 = own.goalPoint;
    director.goal_kick_own = own.goalKickSpot;
    director.cornerTrigger1 = own.endLine;
    director.goalTrigger1 = own.goal;
    director.areaTrigger1 = own.area;

    const End theirs = addEnd(-1, director, *director.goalKeeperOpponent);
    director.goalPosition2 = theirs.goalPoint;
    director.goal_kick_opponent = theirs.goalKickSpot;
    director.cornerTrigger2 = theirs.endLine;
    director.goalTrigger2 = theirs.goal;
    director.areaTrigger2 = theirs.area;

    for (const float side : {-1.0f, 1.0f}) {
        Object& line = engine::spawn("Touch line");
        // Stops level with the goal lines, while the end-line triggers begin a ball's width past
        // them, so the two kinds do not overlap.
        addVolume(line, {side * (kHalfWidth + kWholeBall), -1, -kHalfLength}, {side * kFarAway, kFarAway, kHalfLength});
        line.add<Side_Script>();
    }
}

}  // namespace content
