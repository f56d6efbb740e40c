#pragma once
// The shipped levels' recipes, in play order: one colour first, then pushes
// between two and three colours, blocked cells, direction changers, colour
// changers and teleports, each introduced alone, then all together, with
// longer solutions as the levels go on.
#include "tools/slidebox/generator.h"

#include <vector>

namespace slidebox_tools {

std::vector<LevelRecipe> CampaignRecipes();

}  // namespace slidebox_tools
