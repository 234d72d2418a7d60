#include "playtest/bot.h"

#include "engine/random.h"
#include "match/ball.h"
#include "match/core_game.h"
#include "match/goal_keeper.h"
#include "match/pitch.h"
#include "playtest/stick_finger.h"
#include "presentation/hud/hud_button_listener.h"
#include "state/tags.h"

namespace playtest {
namespace {

using engine::Key;
using engine::level;
using engine::normalised;
using engine::Vec3;

// The keys that press the HUD's buttons.
constexpr Key kPass = Key::Z, kShoot = Key::X, kSprint = Key::Shift, kPower = Key::Space;

/// It looks at the pitch about as often as a person can react to it.
constexpr int kFramesBetweenLooks = 12;
constexpr int kLooksBeforeSetPiece = 5;
constexpr float kThumbErrorDegrees = 15;

// In metres from the goal.
constexpr float kWindUpDistance = 20, kShootingDistance = 14, kBylineDistance = 3;
/// Lanes beyond this are the wings.
constexpr float kWingX = 11;

/// What the bot's two thumbs do until its next look.
struct Intent {
    Vec3 heading;
    bool passes = false, windsUp = false, sprints = false, powers = false;
};

/// The nearest fit member of `team` within `degrees` of `direction`, as the way to him from `from`.
std::optional<Vec3> nearestInCone(const CoreGame::Team& team, Vec3 from, Vec3 direction, float degrees) {
    std::optional<Vec3> nearest;
    for (const auto& member : team) {
        const Vec3 way = level(member->position() - from);
        if (!member->isActiveInScene() || way == Vec3{} || engine::angleBetween(way, direction) > degrees) continue;
        if (!nearest || glm::length(way) < glm::length(*nearest)) nearest = way;
    }
    return nearest;
}

class Bot {
public:
    explicit Bot(BotStyle style) : style_(style) {}
    Bot(const Bot&) = delete;
    ~Bot() { act({}); }

    void runFrame() {
        if (++frames_ % kFramesBetweenLooks == 0) act(decide());
    }

private:
    Intent decide();
    Intent attack(const CoreGame& match, const Player& carrier);
    Intent defend(const CoreGame& match, const Player& player) const;
    void act(const Intent& intent);
    void hold(Key key, bool down);

    BotStyle style_;
    StickFinger thumb_;
    std::map<Key, bool> held_;
    engine::Random whim_{static_cast<std::uint64_t>(engine::randomInt(1, 1000000))};
    int frames_ = 0;
    int looksWaited_ = 0;
    /// The x at which the next attack is carried up the pitch, and that at which its shot is aimed.
    float lane_ = 0, aim_ = 0;
};

Intent Bot::decide() {
    const CoreGame* match = CoreGame::inGame.get();
    if (!match || !match->isCutSceneEnd || engine::timeScale() == 0) return {};
    looksWaited_ = match->isWaitingForUser() ? looksWaited_ + 1 : 0;
    if (looksWaited_ > 0) return {.passes = looksWaited_ % kLooksBeforeSetPiece == 0};

    const Ball& ball = *match->Ball;
    if (style_ == BotStyle::Idle || match->state != CoreGame::InGameState::PLAYING) return {};
    if (ball.isHeldBy(tags::kOwnPlayer)) return attack(*match, *ball.owner->get<Player>());
    lane_ = whim_.real(-1, 1) * (pitch::kHalfWidth - 1);
    aim_ = whim_.real(-1, 1) * pitch::kGoalWidth / 2;
    if (!ball.inputPlayer || ball.inputPlayer->tag != tags::kOwnPlayer) return {};
    return defend(*match, *ball.inputPlayer->get<Player>());
}

Intent Bot::attack(const CoreGame& match, const Player& carrier) {
    const Vec3 here = carrier.position();
    const Vec3 facing = carrier.object().forward();
    const Vec3 toGoal = level(carrier.goalPosition->position() - here);
    const Vec3 toCorner = toGoal + engine::kRight * aim_;
    const float distance = glm::length(toGoal);

    Intent intent{.heading = normalised(toCorner), .windsUp = distance < kWindUpDistance};
    // An attack down a wing goes all the way to the end line before it turns in.
    if (std::abs(toGoal.z) < kBylineDistance) lane_ = 0;
    if (std::abs(toGoal.z) > kWindUpDistance || std::abs(lane_) > kWingX) {
        intent = {.heading = normalised({lane_ - here.x, 0, std::copysign(8.0f, toGoal.z)})};
    }
    const auto marker = nearestInCone(match.opponents, here, toGoal, 50);
    const float room = marker ? glm::length(*marker) : pitch::kHalfLength;
    const bool isOnTarget = engine::angleBetween(facing, toCorner) < 8;
    if (held_[kShoot] && intent.windsUp &&
        (distance < kShootingDistance / 2 || (isOnTarget && (distance < kShootingDistance || room < 2.5f)))) {
        intent.windsUp = false;
        return intent;
    }
    if (room < 5 && distance > kShootingDistance) {
        const Vec3 aside = glm::cross(engine::kUp, intent.heading);
        intent.heading = normalised(intent.heading - aside * (glm::dot(aside, *marker) > 0 ? 0.9f : -0.9f));
    }

    const auto mate = nearestInCone(match.players, here, facing, 25);
    const auto blocker = mate ? nearestInCone(match.opponents, here, *mate, 15) : std::nullopt;
    const bool isMateFree = mate && (!blocker || glm::length(*blocker) > glm::length(*mate));
    intent.passes = isMateFree && !intent.windsUp && !held_[kPass] && glm::length(toGoal - *mate) < distance - 3 &&
                    (room < 6 || whim_.real() < 0.2f);
    intent.sprints = room > 5 && whim_.real() < 0.5f;
    intent.powers = HudButtonListener::share->powerButton->isActiveInScene() && whim_.real() < 0.3f;
    return intent;
}

// Runs for where the ball will be, and slides when it is just out of reach.
Intent Bot::defend(const CoreGame& match, const Player& player) const {
    const Ball& ball = *match.Ball;
    if (ball.owner && ball.owner->get<GoalKeeper>())
        return {.heading = normalised(player.initialPosition - player.position())};

    const Vec3 toBall = level(ball.position() - player.position());
    const float distance = glm::length(toBall);
    const Vec3 velocity = ball.owner ? ball.owner->forward() * 5.0f : level(ball.BallRigidbody->velocity);
    const bool isInReach = ball.owner && distance < 2 && engine::angleBetween(player.object().forward(), toBall) < 15;
    return {.heading = normalised(toBall + velocity * std::min(distance / 12, 0.6f)), .passes = isInReach};
}

void Bot::act(const Intent& intent) {
    engine::Vec2 axes;
    if (CoreGame::inGame && intent.heading != Vec3{}) {
        // The camera looks down, so a push up the screen counts for less than one across it.
        const engine::Object& camera = CoreGame::inGame->object();
        const Vec3 right = level(camera.right()), up = level(camera.forward());
        const Vec3 heading = engine::turnAbout(engine::kUp, whim_.real(-1, 1) * kThumbErrorDegrees) * intent.heading;
        axes = glm::normalize(
            engine::Vec2{glm::dot(heading, right) / glm::dot(right, right), glm::dot(heading, up) / glm::dot(up, up)});
    }
    thumb_.hold(axes);
    hold(kPass, intent.passes);
    hold(kShoot, intent.windsUp);
    hold(kSprint, intent.sprints);
    hold(kPower, intent.powers);
}

void Bot::hold(Key key, bool down) {
    if (std::exchange(held_[key], down) != down) engine::postKey(key, down);
}

}  // namespace

void setBot(Driver& game, BotStyle style) {
    game.setAutopilot({});
    if (style != BotStyle::Off) game.setAutopilot([bot = std::make_shared<Bot>(style)] { bot->runFrame(); });
}

}  // namespace playtest
