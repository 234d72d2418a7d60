#include "content/scenes/victory_stage.h"

#include "content/art/stadium/props.h"
#include "content/scenes/menu_backdrop.h"

namespace content {

engine::Object& addVictoryStage() {
    engine::Object& stage = addMenuBackdrop();
    addTrophy(stage, {3, 0, 9});
    return stage;
}

}  // namespace content
