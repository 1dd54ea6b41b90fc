/*
 * Runs the command-line tool with help options and checks its exit code, its output and its error
 * text. One test asks single commands for their usage, the other asks a group for its list and
 * makes sure that a wrong command name stays an error.
 */
#include <gtest/gtest.h>

#include "support/test_support.h"

namespace quob::test {
namespace {

// Every command answers "--help" with its own usage and exit code 0, wherever the option stands,
// without touching a file of that name.
TEST(CommandHelp, EveryCommandPrintsItsUsage) {
  const std::vector<std::vector<std::string>> commands = {
      {"texture", "render"}, {"pack", "check"}, {"pack", "export-h"}, {"pack", "textures"},
      {"pack", "stats"},     {"pack", "merge"}, {"pack", "save"},     {"scene", "render"},
      {"sample", "render"},  {"sample", "log"},
  };
  for (const auto& c : commands) {
    for (const char* help : {"--help", "-h"}) {
      std::vector<std::string> argv = {CliPath(), c[0], c[1], "IN", help};
      const CommandResult r = RunCommand(argv);
      EXPECT_EQ(r.exitCode, 0) << c[0] << " " << c[1] << ": " << r.err;
      // Searching backwards from position 0 can match only at the very start, so the usage must
      // come first. The space after the command's name keeps a longer name from passing.
      EXPECT_EQ(r.out.rfind("usage:\n  quobrastine-cli " + c[0] + " " + c[1] + " ", 0), 0u)
          << r.out;
      EXPECT_EQ(r.err, "");
    }
  }
  const CommandResult check = RunCommand({CliPath(), "pack", "check", "--help"});
  EXPECT_EQ(check.out.find("pack export-h"), std::string::npos);  // that command only
}

TEST(CommandHelp, GroupHelpListsItsCommandsAndUnknownCommandsStayWrong) {
  const CommandResult group = RunCommand({CliPath(), "pack", "--help"});
  EXPECT_EQ(group.exitCode, 0);
  for (const char* c : {"check", "export-h", "textures", "stats", "merge", "save"}) {
    EXPECT_NE(group.out.find(std::string("quobrastine-cli pack ") + c), std::string::npos) << c;
  }
  const CommandResult unknown = RunCommand({CliPath(), "pack", "nope", "--help"});
  // The unknown name wins over --help: the exit code is 2, not 0, and the message goes to the
  // error stream.
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.err.find("unknown pack command \"nope\""), std::string::npos);
}

}  // namespace
}  // namespace quob::test
