#pragma once

#include "engine/scene/behaviour.h"

/// Lets a bomb's spring jump up, then flattens the bomb and takes it away.
class TimeBombManager : public engine::Behaviour {
public:
    engine::Handle<engine::Object> spring;

private:
    void onCreate() override;
    void bounceBack();
    void destroyMe() { object().destroy(); }
};
