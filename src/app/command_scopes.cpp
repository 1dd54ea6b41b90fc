/*
 * Keeps a map of handlers per window and, when a main-window id is queried or run, first redirects
 * it through kMenuRoutes to the window and command it stands for. Binding and unbinding work on
 * the given scope without that redirection.
 */
#include "app/command_scopes.h"

namespace quob {

namespace {

const MenuRoute* RouteOf(Window scope, int32_t id) {
  if (scope != Window::kMain) return nullptr;
  for (const MenuRoute& r : kMenuRoutes) {
    if (r.menuCommand == id) return &r;
  }
  return nullptr;
}

}  // namespace

bool CommandScopes::Bind(Window scope, int32_t id, Handler handler) {
  auto& scopeHandlers = handlers_[size_t(WindowIndex(scope))];
  if (!scopeHandlers.emplace(id, std::move(handler)).second) {
    ++clashes_;
    return false;
  }
  return true;
}

void CommandScopes::UnbindAll(Window scope) {
  handlers_[size_t(WindowIndex(scope))].clear();
}

bool CommandScopes::IsBound(Window scope, int32_t id) const {
  if (const MenuRoute* route = RouteOf(scope, id)) return IsBound(route->window, route->command);
  return handlers_[size_t(WindowIndex(scope))].count(id) != 0;
}

bool CommandScopes::Run(Window scope, int32_t id) {
  // A route wins over a handler bound under the same id in the main scope. Its target lies in
  // another window, where RouteOf returns null, so the recursion ends after one step.
  if (const MenuRoute* route = RouteOf(scope, id)) return Run(route->window, route->command);
  auto& scopeHandlers = handlers_[size_t(WindowIndex(scope))];
  const auto it = scopeHandlers.find(id);
  if (it == scopeHandlers.end()) return false;
  // A copy: the handler may rebind its own scope (a window rebuilt by its command).
  const Handler handler = it->second;
  handler();
  return true;
}

}  // namespace quob
