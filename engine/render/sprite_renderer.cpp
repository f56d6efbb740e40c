// The scene renderers hold data only; world_renderer.cpp draws them.
#include "engine/render/sprite_renderer.h"
#include "engine/render/mesh_box.h"
