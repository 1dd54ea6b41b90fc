#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace quob {

// SIGINT and SIGTERM, turned into a call on the event loop's thread: the handler only writes the
// signal's number into a pipe, which the loop watches. `quit` receives the signal's number.
// Installed for the object's lifetime; the previous handlers come back when it goes.
class QuitSignals : public QObject {
  Q_OBJECT

 public:
  explicit QuitSignals(std::function<void(int signal)> quit);
  ~QuitSignals() override;
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // False when the pipe or the handlers could not be set up (the signals then keep their
  // previous handling).
  bool installed() const { return installed_; }

 private:
  void Drain();

  std::function<void(int)> quit_;
  std::unique_ptr<QSocketNotifier> notifier_;
  bool installed_ = false;
};

}  // namespace quob
