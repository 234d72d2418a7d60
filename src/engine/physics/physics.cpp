/*
 * Runs a Bullet world beneath the engine's colliders and rigidbodies. A step brings the proxies in
 * line with the running colliders, hands over speeds, simulates in divisions while noting touches,
 * writes places and speeds back, and only then runs the touch hooks. A ray cast does the first
 * part alone, so it too finds colliders where they stand now. One `Simulation` is made on first
 * use and dropped at every launch.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <list>
#include <memory>

#include "engine/launch.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/touch_log.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// A step is divided until no body moves further than this share of its own radius at a time, so none tunnels.
constexpr float kMaxTravelInRadii = 0.9f;
constexpr int kMaxDivisions = 12;
/// Surfaces that are this near touch, so that a resting contact does not flicker.
constexpr float kTouchingGap = 0.005f;
/// In metres a second; a slower impact does not bounce.
constexpr float kSlowestBounce = 1;

btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

float smallest(Vec3 v) {
    return std::min({v.x, v.y, v.z});
}

// Bullet wants the length between the centres of the round ends. Half sizes of 0.5, 1 and 0.5 give
// radius 0.5 and length 2 * (1 - 0.5) = 1. If all three are equal, the length is 0 and the capsule
// is a sphere.
std::unique_ptr<btCollisionShape> makeCapsule(Vec3 half) {
    const float radius = smallest(half);
    if (half.x > radius) return std::make_unique<btCapsuleShapeX>(radius, 2 * (half.x - radius));
    if (half.z > radius) return std::make_unique<btCapsuleShapeZ>(radius, 2 * (half.z - radius));
    return std::make_unique<btCapsuleShape>(radius, 2 * (half.y - radius));
}

std::unique_ptr<btCollisionShape> makeShape(const Collider::Shape& shape) {
    using enum Collider::Shape::Kind;
    if (shape.kind == Sphere) return std::make_unique<btSphereShape>(shape.halfSize.x);
    if (shape.kind == Capsule) return makeCapsule(shape.halfSize);
    if (shape.kind == Box) return std::make_unique<btBoxShape>(toBullet(shape.halfSize));
    // The plane passes through the body's own origin and tilts with its object.
    return std::make_unique<btStaticPlaneShape>(toBullet(kUp), 0);
}

/// What Bullet fixes when it is given a body; a change means a new one.
struct Build {
    Collider::Shape shape;
    bool isTrigger;
    bool hasRigidbody;
    /// 0 for all that the simulation does not move.
    float mass;

    // `mirror` compares builds with this, so a field added here also triggers a rebuild when it
    // changes.
    bool operator==(const Build&) const = default;
};

/// A collider's counterpart in Bullet. The components stay the truth: they are copied in before each step.
struct Proxy {
    Handle<Collider> collider;
    Handle<Rigidbody> rigidbody;
    // Counts up in order of creation; it names the proxy in the touch log and decides which of a
    // pair comes first.
    int serial = 0;
    Build build{};
    // Declared before the body that points to it, so that it is destroyed after it.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
    // The solver overwrites the body's speed on impact, so contacts report this one.
    Vec3 velocityBeforeImpact;

    bool isMoved() const { return build.mass > 0; }

    Build wantedBuild() const {
        // Anything that fails one of these tests gets mass 0, which Bullet never moves by itself.
        const bool moved = rigidbody && rigidbody->isRunning() && !rigidbody->isKinematic() && !collider->isTrigger;
        return {collider->shape(), collider->isTrigger, bool(rigidbody), moved ? rigidbody->mass : 0};
    }

    btTransform wantedPlace() const {
        const Object& object = collider->object();
        const Quat turn = object.rotation();
        return btTransform({turn.x, turn.y, turn.z, turn.w}, toBullet(object.position() + turn * collider->centre));
    }
};

Proxy& proxyOf(const btCollisionObject& body) {
    // Set in `rebuild`. It stays valid because a `std::list` does not move its elements.
    return *static_cast<Proxy*>(body.getUserPointer());
}

/// Which kinds of body meet which, as Bullet's group and mask.
std::pair<int, int> filterOf(const Build& build) {
    // Bullet lets two bodies meet only if each one's mask contains the other's group, so a change
    // to one mask needs its counterpart. A plain trigger and a fixed solid ignore each other,
    // since neither has a `Rigidbody`; a carried trigger meets both.
    constexpr int kMoved = 1, kKinematic = 2, kFixed = 4, kTrigger = 8, kCarriedTrigger = 16;
    constexpr int kSolids = kMoved | kKinematic | kFixed;
    if (build.isTrigger && build.hasRigidbody) return {kCarriedTrigger, kSolids | kTrigger | kCarriedTrigger};
    if (build.isTrigger) return {kTrigger, kMoved | kKinematic | kCarriedTrigger};
    if (build.mass > 0) return {kMoved, kSolids | kTrigger | kCarriedTrigger};
    if (build.hasRigidbody) return {kKinematic, kMoved | kTrigger | kCarriedTrigger};
    return {kFixed, kMoved | kCarriedTrigger};
}

}  // namespace

// Owns the Bullet world and one proxy for each running collider. The order of the fields matters:
// the world points to the four Bullet parts declared before it, which therefore have to outlive
// it.
class Simulation {
public:
    Simulation();
    ~Simulation();

    void step(float seconds);
    std::vector<RayHit> castRay(Vec3 from, Vec3 to);

private:
    void mirrorColliders();
    void mirror(Proxy& proxy);
    void rebuild(Proxy& proxy);
    void launchBodies(float seconds);
    int divisionsFor(float seconds) const;
    void noteTouches();
    void collectBodies();

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btSphereBoxCollisionAlgorithm::CreateFunc sphereOnBox_, boxOnSphere_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::list<Proxy> proxies_;
    std::unordered_map<const Collider*, Proxy*> proxyByCollider_;
    int nextSerial_ = 0;
    TouchLog touches_;
};

Simulation::Simulation() {
    // The general convex solver is imprecise for a small ball against a long wall.
    boxOnSphere_.m_swapped = true;
    dispatcher_.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereOnBox_);
    dispatcher_.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxOnSphere_);

    btContactSolverInfo& solving = world_.getSolverInfo();
    solving.m_numIterations = 4;
    solving.m_restitutionVelocityThreshold = kSlowestBounce;
    // Bodies are put into each other all the time; pushing them apart must not leave them with any speed.
    solving.m_splitImpulsePenetrationThreshold = 0;
    solving.m_erp2 = 0.6f;
    // What a contact bore before a teleport says nothing about what it bears after it.
    solving.m_warmstartingFactor = 0;
}

Simulation::~Simulation() {
    // The proxies are declared after the world and die before it, so it has to let go of their
    // bodies first.
    for (Proxy& proxy : proxies_) world_.removeRigidBody(proxy.body.get());
}

void Simulation::step(float seconds) {
    // Has to come first, since `launchBodies` looks for bodies that match the current components.
    mirrorColliders();
    launchBodies(seconds);
    // Rigidbodies without a shape have already been moved by `launchBodies`, so without proxies
    // there is nothing left to simulate.
    const int divisions = proxies_.empty() ? 0 : divisionsFor(seconds);
    for (int division = 0; division < divisions; ++division) {
        for (Proxy& proxy : proxies_) proxy.velocityBeforeImpact = fromBullet(proxy.body->getLinearVelocity());
        // With 0 substeps Bullet advances by exactly the time given, instead of in fixed steps of
        // its own.
        world_.stepSimulation(seconds / divisions, 0);
        // After each division, so that a touch which begins and ends within one step is not lost.
        noteTouches();
    }
    collectBodies();
    // By now the components hold the results, so hooks see the places and speeds at the end of the
    // step.
    touches_.runHooks();
}

void Simulation::mirrorColliders() {
    // Dead proxies go before new ones are made: the map is keyed by address, and a new collider
    // may lie where an old one did. The entry is sought by its proxy because a handle to a
    // destroyed collider no longer yields that address.
    proxies_.remove_if([&](const Proxy& proxy) {
        if (proxy.collider && proxy.collider->isRunning()) return false;
        world_.removeRigidBody(proxy.body.get());
        std::erase_if(proxyByCollider_, [&](const auto& entry) { return entry.second == &proxy; });
        return true;
    });
    for (Collider* collider : Collider::running()) {
        Proxy*& proxy = proxyByCollider_[collider];
        // The reference is to the map's own slot, which starts out null, so this assignment also
        // registers the proxy.
        if (!proxy) proxy = &proxies_.emplace_back(collider, collider->object().get<Rigidbody>(), nextSerial_++);
        mirror(*proxy);
    }
}

void Simulation::mirror(Proxy& proxy) {
    if (!proxy.body || proxy.build != proxy.wantedBuild()) rebuild(proxy);
    // Copied in each time, so an object that the game has moved since the last step takes its body
    // along.
    proxy.body->setCenterOfMassTransform(proxy.wantedPlace());
    proxy.body->setFriction(proxy.collider->surface.friction);
    proxy.body->setRestitution(proxy.collider->surface.bounciness);
}

void Simulation::rebuild(Proxy& proxy) {
    // The old body has to leave the world before its shape and then the body itself are replaced.
    if (proxy.body) world_.removeRigidBody(proxy.body.get());
    proxy.build = proxy.wantedBuild();
    proxy.shape = makeShape(proxy.build.shape);

    btVector3 inertia(0, 0, 0);
    // At mass 0 the inertia stays zero, which Bullet reads as a body that cannot be turned.
    if (proxy.isMoved()) proxy.shape->calculateLocalInertia(proxy.build.mass, inertia);
    proxy.body = std::make_unique<btRigidBody>(proxy.build.mass, nullptr, proxy.shape.get(), inertia);
    btRigidBody& body = *proxy.body;
    body.setUserPointer(&proxy);
    body.setCenterOfMassTransform(proxy.wantedPlace());
    // Has to be set before the body is added, or the world would give it its own gravity.
    // `launchBodies` sets gravity for each body instead.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    if (proxy.build.isTrigger) body.setCollisionFlags(body.getCollisionFlags() | body.CF_NO_CONTACT_RESPONSE);

    const auto [group, mask] = filterOf(proxy.build);
    world_.addRigidBody(&body, group, mask);
    // Bullet puts resting bodies to sleep, and a sleeping one would not follow the speeds written
    // to it before each step.
    body.forceActivationState(DISABLE_DEACTIVATION);
}

void Simulation::launchBodies(float seconds) {
    for (Rigidbody* rigidbody : Rigidbody::running()) {
        const Vec3 gravity = rigidbody->useGravity ? -kUp * Rigidbody::kGravity : Vec3{};
        // Turns frozen axes into 0 and free ones into 1: freezing y alone gives 1, 0, 1.
        const Vec3 freedom{glm::not_(rigidbody->freezePosition)};
        const auto proxy = std::ranges::find_if(
            proxies_, [&](const Proxy& candidate) { return candidate.rigidbody == rigidbody && candidate.isMoved(); });
        if (proxy == proxies_.end()) {
            // Without a shape there is nothing for Bullet to decide.
            rigidbody->addForce(gravity * rigidbody->mass);
            rigidbody->accelerate(seconds, {});
            rigidbody->object().moveBy(rigidbody->velocity * seconds);
            continue;
        }
        btRigidBody& body = *proxy->body;
        rigidbody->accelerate(seconds, fromBullet(body.getInvInertiaDiagLocal()));
        // Taken as an acceleration, which Bullet multiplies by the mass itself. The branch above
        // passes gravity as a force and so has to do that on its own.
        body.setGravity(toBullet(gravity));
        body.setLinearFactor(toBullet(freedom));
        body.setAngularFactor(rigidbody->freezeRotation ? 0 : 1);
        body.setLinearVelocity(toBullet(rigidbody->velocity));
        body.setAngularVelocity(toBullet(rigidbody->angularVelocity));
    }
}

// The most demanding body decides for all. A ball of radius 0.1 at 12 m/s travels 0.2 m in 1/60 s;
// divided by 0.09 that is 2.2, so the step is split into 3. The cap is applied before the
// conversion, so even an infinite quotient from a shape of no thickness becomes a valid count.
int Simulation::divisionsFor(float seconds) const {
    float needed = 1;
    for (const Proxy& proxy : proxies_) {
        if (!proxy.isMoved()) continue;
        const float travel = proxy.body->getLinearVelocity().length() * seconds;
        needed = std::max(needed, travel / (smallest(proxy.build.shape.halfSize) * kMaxTravelInRadii));
    }
    return static_cast<int>(std::ceil(std::min<float>(needed, kMaxDivisions)));
}

void Simulation::noteTouches() {
    for (int m = 0; m < dispatcher_.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // Bullet also keeps points that are merely near. One beyond the gap counts only if the
            // solver had to push there.
            if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;

            const Proxy* first = &proxyOf(*manifold.getBody0());
            const Proxy* second = &proxyOf(*manifold.getBody1());
            Vec3 normal = fromBullet(point.m_normalWorldOnB);
            // Bullet may list a pair either way round. Sorting by serial gives the pair one key,
            // and flipping the normal keeps it pointing from the second collider towards the
            // first.
            if (first->serial > second->serial) {
                std::swap(first, second);
                normal = -normal;
            }
            touches_.note({first->serial, second->serial},
                          {first->collider, second->collider, fromBullet(point.getPositionWorldOnB()), normal,
                           second->velocityBeforeImpact - first->velocityBeforeImpact});
            // One touching point is enough for a manifold.
            break;
        }
    }
}

void Simulation::collectBodies() {
    for (const Proxy& proxy : proxies_) {
        if (!proxy.isMoved()) continue;
        Rigidbody& rigidbody = *proxy.rigidbody;
        Object& object = rigidbody.object();
        const btTransform& place = proxy.body->getCenterOfMassTransform();
        // A frozen rotation is not written back, so the object keeps exactly the one it had.
        if (!rigidbody.freezeRotation) {
            const btQuaternion turn = place.getRotation();
            // The engine's quaternion takes w first, Bullet's takes it last.
            object.setRotation({turn.w(), turn.x(), turn.y(), turn.z()});
        }
        // Undoes `wantedPlace`, and needs the new rotation for it. An unturned object at height 2
        // with its centre at 0.5 has its body at 2.5 and comes back to 2.
        object.setPosition(fromBullet(place.getOrigin()) - object.rotation() * proxy.collider->centre);
        rigidbody.velocity = fromBullet(proxy.body->getLinearVelocity());
        rigidbody.angularVelocity = fromBullet(proxy.body->getAngularVelocity());
    }
}

std::vector<RayHit> Simulation::castRay(Vec3 from, Vec3 to) {
    mirrorColliders();
    // Moving a body does not refresh its bounding box, and the ray test uses the boxes to choose
    // its candidates.
    world_.updateAabbs();
    btCollisionWorld::AllHitsRayResultCallback found(toBullet(from), toBullet(to));
    // Sets every group bit, so that no body's mask turns the ray away.
    found.m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
    world_.rayTest(toBullet(from), toBullet(to), found);

    std::vector<RayHit> hits;
    for (int i = 0; i < found.m_collisionObjects.size(); ++i) {
        const Proxy& proxy = proxyOf(*found.m_collisionObjects[i]);
        // Triggers stop nothing, so they do not count as hits.
        if (proxy.build.isTrigger) continue;
        const Vec3 point = fromBullet(found.m_hitPointWorld[i]);
        hits.push_back({proxy.collider, point, fromBullet(found.m_hitNormalWorld[i]), glm::distance(from, point)});
    }
    // Nearest first; Bullet reports hits in no such order.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

namespace {

/// Made anew for every launch, so that Bullet's caches and orders begin as in a new process.
std::unique_ptr<Simulation> current;
const LaunchStep forgetSimulation([] { current.reset(); });

Simulation& simulation() {
    if (!current) current = std::make_unique<Simulation>();
    return *current;
}

}  // namespace

std::vector<RayHit> castRay(Vec3 origin, Vec3 direction, float distance) {
    const Vec3 reach = normalised(direction) * distance;
    // The direction need not be a unit vector. Without a direction or a distance there is no ray,
    // so nothing is hit.
    return reach == Vec3{} ? std::vector<RayHit>{} : simulation().castRay(origin, origin + reach);
}

void stepPhysics(float seconds) {
    simulation().step(seconds);
}

}  // namespace engine
