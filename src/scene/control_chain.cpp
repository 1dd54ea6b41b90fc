/*
 * Follows control links from object to object, noting each owner with a world flag that stays set
 * once turned on.
 */
#include "scene/control_chain.h"

namespace quob {

int BuildControlChain(const Scene& scene, int built, ChainLinks& links) {
  std::array<bool, kObjectSlots> visited{};
  bool world = false;
  int owner = built;
  int n = 0;
  links[size_t(n++)] = {owner, world};
  for (;;) {
    const SceneObject& o = scene.objects[size_t(owner)];
    if (o.ctrlMode != 1 && o.ctrlMode != 2) break;
    const int c = o.ctrlObject;
    // The built object is tested apart because visited never marks it.
    if (c == built || visited[size_t(c)]) break;
    visited[size_t(c)] = true;
    if (o.ctrlMode == 2) world = true;
    owner = c;
    links[size_t(n++)] = {owner, world};
  }
  return n;
}

}  // namespace quob
