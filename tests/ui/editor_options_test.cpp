#include <gtest/gtest.h>

#include "support/test_support.h"

namespace quob {
namespace {

// The editor's own options need no display: they are answered before the windows exist.
TEST(EditorOptions, HelpAndVersionPrintAndExitWithZero) {
  const test::CommandResult help = test::RunCommand({QUOB_EDITOR_PATH, "--help"});
  EXPECT_EQ(help.exitCode, 0) << help.err;
  EXPECT_NE(help.out.find("usage: quobrastine [--grab-view3d FILE.png] [PACK.psc]"),
            std::string::npos);
  EXPECT_NE(help.out.find("--version"), std::string::npos);
  const test::CommandResult version = test::RunCommand({QUOB_EDITOR_PATH, "--version"});
  EXPECT_EQ(version.exitCode, 0) << version.err;
  EXPECT_EQ(version.out, "quobrastine " QUOB_VERSION "\n");
}

}  // namespace
}  // namespace quob
