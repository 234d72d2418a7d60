#pragma once

#include "engine/colour.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/tween.h"

namespace engine {

/// A tween that an object carries. It plays while switched on, from the beginning each time, and switches itself off
/// at its end. The options can be changed as it plays.
template <class Value>
class TweenComponent : public Behaviour {
public:
    TweenComponent(Value start, Value end, TweenOptions how) : from(start), to(end), options(std::move(how)) {}

    Value from, to;
    TweenOptions options;

private:
    virtual void apply(Value value) = 0;
    void onEnable() override { elapsed_ = 0; }
    void onFrame() override;

    float elapsed_ = 0;
};

class TweenPosition : public TweenComponent<Vec3> {
    using TweenComponent::TweenComponent;
    void apply(Vec3 value) override { object().localPosition = value; }
};

/// Between two sets of Euler angles.
class TweenRotation : public TweenComponent<Vec3> {
    using TweenComponent::TweenComponent;
    void apply(Vec3 value) override { object().localRotation = fromEuler(value); }
};

class TweenScale : public TweenComponent<Vec3> {
    using TweenComponent::TweenComponent;
    void apply(Vec3 value) override { object().localScale = value; }
};

/// Tints the object's widget, or colours the first material of its mesh.
class TweenColour : public TweenComponent<Colour> {
    using TweenComponent::TweenComponent;
    void apply(Colour value) override;
};

}  // namespace engine
