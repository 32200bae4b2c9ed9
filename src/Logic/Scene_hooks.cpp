/*
 * Holds the installed hooks by pointer without owning them; null selects the default object.
 */
#include "Logic/Scene_hooks.h"

namespace scene_hooks {
namespace {
Scene_hooks none;
Scene_hooks* current = nullptr;
}  // namespace

void install(Scene_hooks* hooks) { current = hooks; }

Scene_hooks& get() { return current ? *current : none; }

}  // namespace scene_hooks
