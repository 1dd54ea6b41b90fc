/*
 * Gives tests private temporary folders, a project state on top of one, whole-file reads and
 * writes, and child processes with captured output. The two fixtures own their folders and delete
 * them on destruction. RunCommand builds on the same pieces: the child writes into a TempFolder,
 * and the parent reads the files back once it has ended.
 */
#include "support/test_support.h"

#include <signal.h>

#include <chrono>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quob::test {

namespace {

std::filesystem::path MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quob-test-XXXXXX").string();
  // mkdtemp replaces the X's inside `pattern` itself, so the string returned below is the real
  // folder name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

}  // namespace

StateFixture::StateFixture()
    : folder_(MakeTempFolder()),
      state_(CreateProjectState(ProgramFolder(folder_, {QUOB_SOURCE_DATA_DIR}))) {
  // `dialogs_` is declared before `state_`, so it is destroyed after it and this pointer stays
  // valid for the state's whole life.
  state_->services.dialogs = &dialogs_;
}

StateFixture::~StateFixture() {
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(folder_, ec);
}

bool RecordingFrontend::WasRefreshed(Window w) const {
  return std::find(refreshed.begin(), refreshed.end(), w) != refreshed.end();
}

TempFolder::TempFolder() : path_(MakeTempFolder()) {}
TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  // A file that cannot be opened gives an empty string, just like an empty file.
  s << f.rdbuf();
  return s.str();
}

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream f(path, std::ios::binary);
  f.write(bytes.data(), std::streamsize(bytes.size()));
}

CommandResult RunCommand(const std::vector<std::string>& argv, int interruptAfterMs) {
  TempFolder tmp;
  const auto outPath = tmp / "out";
  const auto errPath = tmp / "err";
  const pid_t pid = fork();
  if (pid == 0) {
    FILE* o = freopen(outPath.c_str(), "w", stdout);
    FILE* e = freopen(errPath.c_str(), "w", stderr);
    (void)o;
    (void)e;
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied from
    // the test process.
    _exit(127);
  }
  if (interruptAfterMs >= 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(interruptAfterMs));
    kill(pid, SIGINT);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  CommandResult r;
  // A child ended by a signal has no exit status and reports -1.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = ReadFileBytes(outPath);
  r.err = ReadFileBytes(errPath);
  return r;
}

}  // namespace quob::test
