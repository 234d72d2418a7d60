#pragma once

#include "engine/scene/behaviour.h"

/// What the bombs of a match and of the title intro share: armed for its first moments, a bomb can blow up one victim.
class Bomb : public engine::Behaviour {
protected:
    void onCreate() override;
    /// Throws the victim into the air, and leaves a print on the grass a second later.
    void blowUp(engine::Object& victim);
    virtual void setEffectedArea();

private:
    engine::Routine topSettings();

    engine::Vec3 blastSite_;
};
