/*
 * Starts helper programs with posix_spawnp and collects their exit status. Both entry points share
 * Spawn and WaitFor; they differ only in whether the caller or a detached thread does the waiting.
 */
#include "platform/desktop/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include <thread>

extern char** environ;

namespace quob {

namespace {

pid_t Spawn(const std::vector<std::string>& argv) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers refer into argv, which outlives the spawn call.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // The helpers' own chatter does not belong in the editor's output.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  // posix_spawnp returns an error number directly, so nonzero means that there is no child to wait
  // for.
  const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

int WaitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    // A signal can interrupt the wait while the child still runs, so EINTR just tries again.
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int RunProgram(const std::vector<std::string>& argv) {
  const pid_t pid = Spawn(argv);
  return pid < 0 ? -1 : WaitFor(pid);
}

bool StartProgram(const std::vector<std::string>& argv) {
  const pid_t pid = Spawn(argv);
  if (pid < 0) return false;
  // Without a wait, the finished child would stay a zombie until this program ends.
  std::thread([pid] { WaitFor(pid); }).detach();
  return true;
}

}  // namespace quob
