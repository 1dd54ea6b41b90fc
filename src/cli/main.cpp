// quobrastine-cli: renders, converts and exports what the editor makes, without a window.

#include <cstdio>
#include <string>
#include <string_view>

#include "cli/command_groups.h"

namespace {

using namespace quob::cli;

// Both the help text and the dispatch in main walk this table, so a new group needs an entry here.
// The order is the order in the help.
const CommandGroup* const kGroups[] = {
    &kTextureGroup, &kPackGroup, &kSceneGroup, &kSampleGroup, &kTimelineGroup, &kMusicGroup,
};

void PrintHelp() {
  std::printf(
      "quobrastine-cli %s: the headless side of Quobrastine\n"
      "\n"
      "usage: quobrastine-cli GROUP COMMAND ARGUMENTS...\n"
      "       quobrastine-cli GROUP [COMMAND] --help\n"
      "       quobrastine-cli --help | --version\n"
      "\n",
      QUOB_VERSION);
  // Names, summaries and usage texts are string_views, hence the explicit lengths.
  for (const CommandGroup* g : kGroups) {
    std::printf("%.*s: %.*s\n%.*s\n", int(g->name.size()), g->name.data(), int(g->summary.size()),
                g->summary.data(), int(g->usage.size()), g->usage.data());
  }
  std::printf(
      "Exit status: 0 on success, 1 when the work could not be done (the reason is printed on\n"
      "stderr), 2 when the command line is wrong, 130 when stopped by Ctrl+C (a texture\n"
      "regeneration stops between two steps and no picture is written after it).\n");
}

bool IsHelp(std::string_view arg) {
  return arg == "--help" || arg == "-h";
}

// "GROUP --help" prints the group's commands, "GROUP COMMAND ... --help" that command's usage;
// both exit 0. An unknown command is a wrong command line even with --help.
int PrintGroupHelp(const CommandGroup& group, const Args& args) {
  // `args` is never empty here: main calls this only after finding a help argument in it.
  if (IsHelp(args.front())) {
    std::printf("%.*s: %.*s\nusage:\n%.*s", int(group.name.size()), group.name.data(),
                int(group.summary.size()), group.summary.data(), int(group.usage.size()),
                group.usage.data());
    return kExitOk;
  }
  // With "pack save IN --help" the front is "save", and only that command's lines are printed. The
  // words between are not looked at.
  const std::string usage = CommandUsage(group, args.front());
  if (usage.empty()) {
    return UsageError(group, "unknown " + std::string(group.name) + " command \"" +
                                 std::string(args.front()) + "\"");
  }
  std::printf("usage:\n%s", usage.c_str());
  return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  // The arguments are views of argv's strings, which last as long as the program.
  Args args(argv + 1, argv + argc);
  if (args.empty()) {
    PrintHelp();
    // A call without arguments prints the same help as --help but counts as a wrong command line,
    // so scripts see status 2.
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
    if (args[0] != g->name) continue;
    const Args rest(args.begin() + 1, args.end());
    // Help wins wherever it stands after the group, even in the place of an option's value. The
    // search ends before run is called, so a command line with --help does no work.
    for (std::string_view a : rest) {
      if (IsHelp(a)) return PrintGroupHelp(*g, rest);
    }
    const int code = g->run(rest);
    // An interrupted run reports 130 whatever code the command itself returned.
    if (Interrupted()) {
      std::fprintf(stderr, "quobrastine-cli: interrupted\n");
      return kExitInterrupted;
    }
    return code;
  }
  std::fprintf(stderr, "quobrastine-cli: unknown command group \"%.*s\" (try --help)\n",
               int(args[0].size()), args[0].data());
  return kExitUsage;
}
