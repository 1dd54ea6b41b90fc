// Test entry of the window suites: one QApplication for all tests, made after the test
// framework has read its flags, so that listing the tests needs no display.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// A test that closes the main window asks the event loop to end, as the editor's close does;
// outside QApplication::exec() that request stays and makes every later dialog and menu of the
// process return at once. Each test ends with the request taken back (exec() clears it when it
// starts and when it ends), so the tests of one process do not depend on their order.
class QuitRequestReset : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
};

// ctest's code for a skipped test (SKIP_RETURN_CODE of the suite).
constexpr int kSkipped = 77;

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  setenv("QT_QPA_PLATFORM", QUOB_QT_PLATFORM, 0);
  if (std::string_view(QUOB_QT_PLATFORM) == "xcb" && !std::getenv("DISPLAY")) {
    const char* require = std::getenv("QUOB_REQUIRE_GL");
    const bool required = require && std::string_view(require) == "1";
    std::fprintf(stderr, "%s: no X display for the OpenGL window tests\n",
                 required ? "error" : "skipped");
    return required ? 1 : kSkipped;
  }
  QApplication app(argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new QuitRequestReset);
  return RUN_ALL_TESTS();
}
