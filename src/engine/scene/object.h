#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace engine {

/// A named place in the scene's hierarchy that carries components. The scene owns it; keep it by `Handle`.
class Object final : public Tracked {
public:
    std::string name;
    std::string tag;

    /// Relative to the parent. On a widget they shift (y up), turn (about z) and scale it about its laid-out centre.
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};

    Vec3 position() const;
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    Mat4 worldMatrix() const;

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    /// Between the object's own frame (scale included) and the world's.
    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;

    void moveBy(Vec3 worldOffset) { setPosition(position() + worldOffset); }
    /// Turns about one of the object's own axes.
    void turn(Vec3 localAxis, float degrees);
    /// Points the forward axis at a world point; does nothing when the object stands on it.
    void lookAt(Vec3 target);

    Object* parent() const { return parent_; }
    Object& root();
    const std::vector<Object*>& children() const { return children_; }
    Object& addChild(std::string_view childName, Vec3 childPosition = {});
    /// Keeps the object's place in the world; null makes it a root.
    void setParent(Object* newParent);
    /// Depth first, starting with this object; inactive ones included.
    Handle<Object> findByName(std::string_view wanted);

    bool isActive() const { return active_; }
    /// Active, and so is everything above it.
    bool isActiveInScene() const { return activeInScene_; }
    void setActive(bool active);

    /// Destroys the object and everything under it at the end of the frame.
    void destroy();
    /// It or something above it will be destroyed at the end of this frame.
    bool isDoomed() const { return doomed_ || (parent_ && parent_->isDoomed()); }
    /// Keeps this object's whole tree when the scene changes.
    void keepAcrossScenes() { root().persistent_ = true; }

    /// In a template or scene the component's hooks wait until all is wired; otherwise they run before this returns.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component of that type, or an empty handle.
    template <class T>
    Handle<T> get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    /// Like `get`, searching depth first from this object.
    template <class T>
    Handle<T> getInChildren() const {
        Handle<T> found = get<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
            found = (*child)->template getInChildren<T>();
        }
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Component;
    friend class World;

    Component& attach(std::unique_ptr<Component> component);
    void refreshActiveFlags();
    void settleTree();

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInScene_ = true;
    bool wired_ = false;
    bool doomed_ = false;
    bool persistent_ = false;
};

}  // namespace engine
