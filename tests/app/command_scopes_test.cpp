/*
 * Tests that command ids are resolved per window: the same number can be bound in two scopes
 * without a clash, while a repeated binding in one scope is refused and counted. It also covers
 * the main-menu entries that are passed on to the objects window while that window has handlers
 * for them.
 */
#include "app/command_scopes.h"

#include <gtest/gtest.h>

#include <vector>

namespace quob {
namespace {

TEST(CommandScopes, AnIdMeansOneThingPerWindow32819IsRecentPack4AndZoomMin) {
  static_assert(kCmdRecentPack4 == kCmdZoomMin);
  CommandScopes scopes;
  std::vector<const char*> ran;
  ASSERT_TRUE(scopes.Bind(Window::kMain, kCmdRecentPack4, [&] { ran.push_back("recent 4"); }));
  ASSERT_TRUE(scopes.Bind(Window::kView3d, kCmdZoomMin, [&] { ran.push_back("zoom min"); }));
  // Run gets the bare number, so only the window given with it decides which handler runs.
  EXPECT_TRUE(scopes.Run(Window::kView3d, 32819));
  EXPECT_TRUE(scopes.Run(Window::kMain, 32819));
  EXPECT_FALSE(scopes.Run(Window::kTracker, 32819));
  EXPECT_EQ(ran, (std::vector<const char*>{"zoom min", "recent 4"}));
  EXPECT_EQ(scopes.clashes(), 0);

  // A second handler for an id in the same scope is refused; the first stays.
  EXPECT_FALSE(scopes.Bind(Window::kMain, 32819, [&] { ran.push_back("second"); }));
  EXPECT_EQ(scopes.clashes(), 1);
  scopes.Run(Window::kMain, 32819);
  EXPECT_STREQ(ran.back(), "recent 4");
}

TEST(CommandScopes, ControlObjectEntriesOfTheMainMenuReachTheObjectsWindowOnceItBindsThem) {
  CommandScopes scopes;
  EXPECT_FALSE(scopes.IsBound(Window::kMain, kCmdSetControlObject));
  EXPECT_FALSE(scopes.Run(Window::kMain, kCmdSetControlObject));
  std::vector<int> pressed;
  scopes.Bind(Window::kObjects, kObjectsSetControlObject, [&] { pressed.push_back(1028); });
  scopes.Bind(Window::kObjects, kObjectsResetControlObject, [&] { pressed.push_back(1031); });
  // Nothing was bound under kMain itself. The lookup reaches the objects window's handler, so the
  // menu entry counts as bound only while that handler exists.
  EXPECT_TRUE(scopes.IsBound(Window::kMain, kCmdSetControlObject));
  EXPECT_TRUE(scopes.Run(Window::kMain, kCmdSetControlObject));
  EXPECT_TRUE(scopes.Run(Window::kMain, kCmdResetControlObject));
  EXPECT_EQ(pressed, (std::vector<int>{1028, 1031}));
  // The objects window going takes its handlers along.
  scopes.UnbindAll(Window::kObjects);
  EXPECT_FALSE(scopes.IsBound(Window::kMain, kCmdResetControlObject));
}

}  // namespace
}  // namespace quob
