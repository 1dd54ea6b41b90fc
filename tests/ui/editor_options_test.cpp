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

// Started outside a desktop session, the editor says so in one line and exits with 1.
TEST(EditorOptions, WithoutADisplayItSaysSoAndExitsWithOne) {
  const test::CommandResult r =
      test::RunCommand({"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u",
                        "QT_QPA_PLATFORM", QUOB_EDITOR_PATH, "pack.psc"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_NE(r.err.find("quobrastine: no display"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace quob
