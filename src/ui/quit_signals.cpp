/*
 * Carries signals into the Qt event loop through a pipe, whose read end a socket notifier watches
 * to run Drain. The pipe and the saved actions are file-wide, so only one instance at a time
 * installs itself.
 */
#include "ui/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>

namespace quob {

namespace {

constexpr std::array<int, 2> kQuitSignals = {SIGINT, SIGTERM};

// The pipe's ends; the handler may touch nothing else.
int signalPipe[2] = {-1, -1};
struct sigaction previousActions[kQuitSignals.size()];

void OnQuitSignal(int signal) {
  // write may change errno under the interrupted code.
  const int saved = errno;
  const uint8_t number = uint8_t(signal);
  [[maybe_unused]] const ssize_t written = write(signalPipe[1], &number, 1);
  errno = saved;
}

}  // namespace

QuitSignals::QuitSignals(std::function<void(int)> quit) : quit_(std::move(quit)) {
  // Non-blocking, so a full pipe can't hang the handler and Drain stops at an empty one.
  if (signalPipe[0] >= 0 || pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action = {};
  action.sa_handler = &OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < kQuitSignals.size(); ++i) {
    sigaction(kQuitSignals[i], &action, &previousActions[i]);
  }
  notifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &QuitSignals::Drain);
  installed_ = true;
}

QuitSignals::~QuitSignals() {
  if (!installed_) return;
  // Handlers go back before the pipe they write to closes.
  for (size_t i = 0; i < kQuitSignals.size(); ++i) {
    sigaction(kQuitSignals[i], &previousActions[i], nullptr);
  }
  notifier_.reset();
  close(signalPipe[0]);
  close(signalPipe[1]);
  signalPipe[0] = signalPipe[1] = -1;
}

void QuitSignals::Drain() {
  // Signals waiting together give one call, with the newest number.
  uint8_t number = 0;
  int last = 0;
  while (read(signalPipe[0], &number, 1) == 1) last = number;
  if (last != 0 && quit_) quit_(last);
}

}  // namespace quob
