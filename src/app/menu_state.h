#pragma once

#include <cstdint>
#include <optional>

#include "app/command_scopes.h"
#include "app/layout_host.h"
#include "app/project_state.h"

namespace quob {

// What a main-menu entry shows, derived from the state when its menu opens: no handler sets a
// check mark.
struct MenuEntryState {
  bool enabled = false;
  std::optional<bool> checked;  // entries without a check mark: nullopt
};

// The View menu's marks from the layout flags, the Windows menu's from the hidden flags (an
// entry is usable while its window exists), the Scenes menu's from the current scene; other
// entries are enabled while a handler is bound in the main window's scope.
MenuEntryState MenuEntry(const ProjectState& state, const CommandScopes& commands,
                         const LayoutHost& windows, int32_t id);

}  // namespace quob
