#pragma once

#include <array>

#include "scene/scene_types.h"

namespace quob {

// One stack of a control chain: whose stack runs, and whether in the world-space variant.
struct ChainLink {
  int owner = 0;
  bool world = false;
};
using ChainLinks = std::array<ChainLink, kObjectSlots>;

// The stacks that run on every point of object `built`, in order: its own, then its control
// object's, that object's control object's and so on. A link in mode glCS switches the rest of
// the chain to the world-space variant. A link back to the built object or to an object already in
// the chain ends it, so cycles terminate. Returns the number of links (at least 1).
int BuildControlChain(const Scene& scene, int built, ChainLinks& links);

}  // namespace quob
