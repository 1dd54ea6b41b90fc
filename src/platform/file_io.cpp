#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace quob {

namespace {

std::string Describe(const std::filesystem::path& path, std::string_view what, int err) {
  std::string m(what);
  m += " \"";
  m += path.string();
  m += "\": ";
  m += std::strerror(err);
  return m;
}

class FdCloser {
 public:
  explicit FdCloser(int fd) : fd_(fd) {}
  ~FdCloser() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// Reads up to count bytes; returns the number read or -1 with errno set.
ssize_t ReadUpTo(int fd, uint8_t* buffer, size_t count) {
  size_t total = 0;
  while (total < count) {
    const ssize_t n = ::read(fd, buffer + total, count - total);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    total += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(total);
}

}  // namespace

FileResult ReadWholeFile(const std::filesystem::path& path, uint8_t* buffer, size_t capacity,
                         size_t* size) {
  FdCloser fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return FileResult::Failure(Describe(path, "Cannot open", errno));
  struct stat st {};
  if (::fstat(fd.get(), &st) == 0 && S_ISDIR(st.st_mode)) {
    return FileResult::Failure(Describe(path, "Cannot read", EISDIR));
  }
  // Read one byte more than allowed to tell a file of exactly `capacity` bytes from a larger one.
  const ssize_t n = ReadUpTo(fd.get(), buffer, capacity);
  if (n < 0) return FileResult::Failure(Describe(path, "Cannot read", errno));
  if (static_cast<size_t>(n) == capacity) {
    uint8_t extra;
    const ssize_t more = ReadUpTo(fd.get(), &extra, 1);
    if (more > 0) {
      return FileResult::Failure("The file \"" + path.string() + "\" is larger than " +
                                 std::to_string(capacity) + " bytes.");
    }
  }
  buffer[n] = 0;
  if (size) *size = static_cast<size_t>(n);
  return {};
}

FileResult ReadFileToVector(const std::filesystem::path& path, std::vector<uint8_t>* bytes) {
  FdCloser fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return FileResult::Failure(Describe(path, "Cannot open", errno));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return FileResult::Failure(Describe(path, "Cannot read", errno));
  if (S_ISDIR(st.st_mode)) return FileResult::Failure(Describe(path, "Cannot read", EISDIR));
  // The size is a first guess (one byte more to see the end); a file that grows meanwhile is
  // read as far as it goes.
  bytes->resize(size_t(st.st_size) + 1);
  size_t total = 0;
  for (;;) {
    const ssize_t n = ReadUpTo(fd.get(), bytes->data() + total, bytes->size() - total);
    if (n < 0) return FileResult::Failure(Describe(path, "Cannot read", errno));
    total += size_t(n);
    if (total < bytes->size()) break;
    bytes->resize(bytes->size() + (size_t{1} << 20));
  }
  bytes->resize(total);
  return {};
}

FileResult ReadFilePrefix(const std::filesystem::path& path, uint8_t* buffer, size_t count,
                          size_t* got) {
  FdCloser fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return FileResult::Failure(Describe(path, "Cannot open", errno));
  const ssize_t n = ReadUpTo(fd.get(), buffer, count);
  if (n < 0) return FileResult::Failure(Describe(path, "Cannot read", errno));
  if (got) *got = static_cast<size_t>(n);
  return {};
}

FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path folder =
      path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  FdCloser fd(::mkstemp(pattern.data()));
  if (fd.get() < 0) return FileResult::Failure(Describe(path, "Cannot write", errno));
  const std::string tmp = pattern;
  auto fail = [&](int err) {
    ::unlink(tmp.c_str());
    return FileResult::Failure(Describe(path, "Cannot write", err));
  };
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    done += static_cast<size_t>(n);
  }
  // Keep the permissions of the file being replaced; new files get the usual 0666 & ~umask.
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) {
    ::fchmod(fd.get(), old.st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd.get(), 0666 & ~mask);
  }
  if (::fsync(fd.get()) != 0) return fail(errno);
  if (::close(fd.release()) != 0) return fail(errno);
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail(errno);
  return {};
}

}  // namespace quob
