/*
 * Keeps a tree of objects whose stored transforms are relative to the parent; world values are
 * worked out afresh by recursing up to the root. A change of parent or of the active flag first
 * refreshes the flags of the whole subtree and only then settles its components, so that hooks see
 * consistent flags. Destroying merely marks the object and tells the world.
 */
#include "engine/scene/object.h"

#include "engine/scene/world.h"

namespace engine {

Vec3 Object::position() const {
    return parent_ ? parent_->toWorld(localPosition) : localPosition;
}

void Object::setPosition(Vec3 position) {
    localPosition = parent_ ? parent_->toLocal(position) : position;
}

Quat Object::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Object::setRotation(Quat rotation) {
    // The conjugate equals the inverse only for unit quaternions, so rotations must stay
    // normalised.
    localRotation = parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation;
}

Mat4 Object::worldMatrix() const {
    const Mat4 local = composeMatrix(localPosition, localRotation, localScale);
    return parent_ ? parent_->worldMatrix() * local : local;
}

Vec3 Object::toWorld(Vec3 localPoint) const {
    // Scale, then rotation, then offset; toLocal undoes them in reverse order.
    const Vec3 inParent = localPosition + localRotation * (localPoint * localScale);
    return parent_ ? parent_->toWorld(inParent) : inParent;
}

Vec3 Object::toLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent_ ? parent_->toLocal(worldPoint) : worldPoint;
    Vec3 point = glm::conjugate(localRotation) * (inParent - localPosition);
    // A flattened axis has no inverse, so it gives 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] != 0 ? point[axis] / localScale[axis] : 0;
    return point;
}

void Object::turn(Vec3 localAxis, float degrees) {
    // Normalised again so that rounding errors do not build up over many small turns.
    localRotation = glm::normalize(localRotation * turnAbout(localAxis, degrees));
}

void Object::lookAt(Vec3 target) {
    const Vec3 direction = normalised(target - position());
    if (direction != Vec3{}) setRotation(lookRotation(direction));
}

Object& Object::root() {
    return parent_ ? parent_->root() : *this;
}

Object& Object::addChild(std::string_view childName, Vec3 childPosition) {
    Object& child = world().create(childName, this);
    child.localPosition = childPosition;
    return child;
}

void Object::setParent(Object* newParent) {
    // Read before the parent changes, since both are computed through it. Scale is not
    // compensated, so the object's size in the world can change.
    const Vec3 place = position();
    const Quat facing = rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    setPosition(place);
    setRotation(facing);
    refreshActiveFlags();
    settleTree();
}

Handle<Object> Object::findByName(std::string_view wanted) {
    if (name == wanted) return this;
    for (Object* child : children_) {
        if (auto found = child->findByName(wanted)) return found;
    }
    return {};
}

void Object::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    refreshActiveFlags();
    settleTree();
}

void Object::destroy() {
    doomed_ = true;
    world().noteDoomed();
}

Component& Object::attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    // Does nothing while the object is unwired, which is how hooks are held back during a build.
    added.settle();
    return added;
}

void Object::refreshActiveFlags() {
    // The parent's flag must be up to date first, hence the walk from the top down.
    activeInScene_ = active_ && (!parent_ || parent_->activeInScene_);
    for (Object* child : children_) child->refreshActiveFlags();
}

// By index, since a hook may add components and children.
void Object::settleTree() {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->settle();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->settleTree();
}

}  // namespace engine
