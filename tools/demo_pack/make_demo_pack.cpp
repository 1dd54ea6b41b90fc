// Writes the example pack: a night valley with a ring of marble pillars around a portal, a
// control group turning about it, lofted urns and an arch, a glass case, ferns and a ringed
// planet; a title scene drawn over the valley; textures that use most of the command table;
// materials with maps and stage modes; stored cameras and a short new-style timeline.
//
// usage: quob-make-demo-pack OUT.psc

#include <cstdio>
#include <string>

#include "demo_pack.h"
#include "pack/pack_writer.h"

int main(int argc, char** argv) {
  using namespace quob;
  if (argc != 2) {
    std::fprintf(stderr, "usage: quob-make-demo-pack OUT.psc\n");
    return 2;
  }
  auto state = CreateProjectState();
  std::string error;
  if (!demo::BuildTextures(*state, &error)) {
    std::fprintf(stderr, "quob-make-demo-pack: %s\n", error.c_str());
    return 1;
  }
  demo::BuildMaterials(*state);
  const demo::DemoObjects objects = demo::BuildScenes(*state);
  demo::BuildCameras(*state);
  demo::BuildTimeline(*state, objects);
  const FileResult r = SavePackTo(*state, argv[1]);
  if (!r.ok) {
    std::fprintf(stderr, "quob-make-demo-pack: %s\n", r.error.c_str());
    return 1;
  }
  return 0;
}
