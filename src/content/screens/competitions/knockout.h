#pragma once

#include "career/knockout/sudden_death_tournament_script.h"
#include "content/screens/kit.h"

namespace content {

/// The bracket's page. Its flags rest at `flagScale`, and are laid out so much larger that they look the same.
void knockoutBracketPage(Object& root, KnockoutBracket& bracket, float flagScale, Node back, Node next);

}  // namespace content
