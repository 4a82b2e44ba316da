#pragma once
// The debug log console's scene data: its object (kept across scene changes), the window with
// its category strip, scrolling lines, control buttons and services panel, the unlock button,
// and the templates of a line and of a category button. The console first shows locked: its
// lines dimmed and touch-through, and only the unlock button catching touches.
namespace game {

class DebugPanel;

namespace DebugConsoleBuilder {

// Registers the line and category button templates (safe to call again).
void RegisterTemplates();
// The console in the scene being built (it removes itself outside debug builds).
DebugPanel* Build();

}  // namespace DebugConsoleBuilder
}  // namespace game
