/*
 * Keeps enabled shortcuts in a shared list: enabling adds one, disabling removes it, and ResetAll
 * empties the list.
 */
#include "engine/ui/KeyShortcut.h"

#include "engine/ui/EnabledList.h"

namespace engine {

using Registry = EnabledList<KeyShortcut>;

const std::vector<KeyShortcut*>& KeyShortcut::All() { return Registry::Items(); }
void KeyShortcut::ResetAll() { Registry::Clear(); }
void KeyShortcut::OnEnable() { Registry::Add(this); }
void KeyShortcut::OnDisable() { Registry::Remove(this); }

}  // namespace engine
