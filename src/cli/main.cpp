// quobrastine-cli: renders, converts and exports what the editor makes, without a window.

#include <cstdio>
#include <string_view>

#include "cli/command_groups.h"

namespace {

using namespace quob::cli;

const CommandGroup* const kGroups[] = {
    &kTextureGroup, &kPackGroup, &kSceneGroup, &kSampleGroup, &kTimelineGroup, &kMusicGroup,
};

void PrintHelp() {
  std::printf(
      "quobrastine-cli %s: the headless side of Quobrastine\n"
      "\n"
      "usage: quobrastine-cli GROUP COMMAND ARGUMENTS...\n"
      "       quobrastine-cli --help | --version\n"
      "\n",
      QUOB_VERSION);
  for (const CommandGroup* g : kGroups) {
    std::printf("%.*s: %.*s\n%.*s\n", int(g->name.size()), g->name.data(), int(g->summary.size()),
                g->summary.data(), int(g->usage.size()), g->usage.data());
  }
  std::printf(
      "Exit status: 0 on success, 1 when the work could not be done (the reason is printed on\n"
      "stderr), 2 when the command line is wrong.\n");
}

}  // namespace

int main(int argc, char** argv) {
  Args args(argv + 1, argv + argc);
  if (args.empty()) {
    PrintHelp();
    return kExitUsage;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintHelp();
    return kExitOk;
  }
  if (args[0] == "--version") {
    std::printf("quobrastine-cli %s\n", QUOB_VERSION);
    return kExitOk;
  }
  for (const CommandGroup* g : kGroups) {
    if (args[0] == g->name) return g->run(Args(args.begin() + 1, args.end()));
  }
  std::fprintf(stderr, "quobrastine-cli: unknown command group \"%.*s\" (try --help)\n",
               int(args[0].size()), args[0].data());
  return kExitUsage;
}
