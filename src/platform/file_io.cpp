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
  FdCloser(const FdCloser&) = delete;
  FdCloser& operator=(FdCloser&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

std::string KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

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

// Opens a file for reading without blocking on a FIFO, and refuses anything but a regular
// file: a FIFO or a device would block or never end, a folder cannot be read as a file.
FileResult OpenRegularFile(const std::filesystem::path& path, FdCloser& fd) {
  fd = FdCloser(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return FileResult::Failure(Describe(path, "Cannot open", errno));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return FileResult::Failure(Describe(path, "Cannot read", errno));
  if (S_ISDIR(st.st_mode)) return FileResult::Failure(Describe(path, "Cannot read", EISDIR));
  if (!S_ISREG(st.st_mode)) {
    return FileResult::Failure("Cannot read \"" + path.string() + "\": it is " +
                               KindOf(st.st_mode) + ", not a file.");
  }
  // Regular files never block; reads go on as usual.
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
  return {};
}

FileResult ReadWholeFile(const std::filesystem::path& path, uint8_t* buffer, size_t capacity,
                         size_t* size) {
  FdCloser fd(-1);
  if (FileResult r = OpenRegularFile(path, fd); !r.ok) return r;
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
  FdCloser fd(-1);
  if (FileResult r = OpenRegularFile(path, fd); !r.ok) return r;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return FileResult::Failure(Describe(path, "Cannot read", errno));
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
  return ReadFileAt(path, 0, buffer, count, got);
}

FileResult ReadFileAt(const std::filesystem::path& path, size_t offset, uint8_t* buffer,
                      size_t count, size_t* got) {
  FdCloser fd(-1);
  if (FileResult r = OpenRegularFile(path, fd); !r.ok) return r;
  if (offset > 0 && ::lseek(fd.get(), static_cast<off_t>(offset), SEEK_SET) < 0) {
    return FileResult::Failure(Describe(path, "Cannot read", errno));
  }
  const ssize_t n = ReadUpTo(fd.get(), buffer, count);
  if (n < 0) return FileResult::Failure(Describe(path, "Cannot read", errno));
  if (got) *got = static_cast<size_t>(n);
  return {};
}

namespace {

// The file a path names, symbolic links followed (also a link to a file not there yet); relative
// link targets are taken from the link's folder. Empty with *err set on a loop or a read error.
std::filesystem::path FollowLinks(const std::filesystem::path& path, int* err) {
  std::filesystem::path p = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(p.c_str(), target.data(), target.size());
    if (n < 0) {
      *err = errno;
      return {};
    }
    target.resize(static_cast<size_t>(n));
    const std::filesystem::path next(target);
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  *err = ELOOP;
  return {};
}

// Makes a finished write permanent: the file's data, then (after a rename) the folder entry, so
// that a power loss leaves either the old or the new file.
bool SyncFolder(const std::filesystem::path& folder) {
  FdCloser dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return dir.get() >= 0 && ::fsync(dir.get()) == 0;
}

FileResult WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return FileResult::Failure(std::strerror(errno));
    }
    done += static_cast<size_t>(n);
  }
  return {};
}

}  // namespace

FileResult WriteFileAtomically(const std::filesystem::path& requested, std::string_view bytes) {
  // A symbolic link stays a link: the file it points to is replaced.
  int linkError = 0;
  const std::filesystem::path path = FollowLinks(requested, &linkError);
  if (path.empty()) return FileResult::Failure(Describe(requested, "Cannot write", linkError));
  const std::filesystem::path folder =
      path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");

  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (exists) {
    if (S_ISDIR(old.st_mode))
      return FileResult::Failure(Describe(requested, "Cannot write", EISDIR));
    if (!S_ISREG(old.st_mode)) {
      return FileResult::Failure("Cannot write \"" + requested.string() + "\": it is " +
                                 KindOf(old.st_mode) + ", not a file.");
    }
    // A file marked read-only is not replaced behind its owner's back (rename would do it).
    if ((old.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0) {
      return FileResult::Failure("Cannot write \"" + requested.string() +
                                 "\": the file is read-only.");
    }
  }

  std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  FdCloser fd(::mkstemp(pattern.data()));
  if (fd.get() < 0) {
    const int err = errno;
    return FileResult::Failure("Cannot write \"" + requested.string() + "\": the folder \"" +
                               folder.string() + "\" cannot be written to (" + std::strerror(err) +
                               ").");
  }
  const std::string tmp = pattern;
  auto fail = [&](const std::string& why) {
    ::unlink(tmp.c_str());
    return FileResult::Failure("Cannot write \"" + requested.string() + "\": " + why);
  };
  if (FileResult w = WriteAll(fd.get(), bytes); !w.ok) return fail(w.error);
  // Keep the permissions of the file being replaced; new files get the usual 0666 & ~umask.
  if (exists) {
    ::fchmod(fd.get(), old.st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd.get(), 0666 & ~mask);
  }
  if (::fsync(fd.get()) != 0) return fail(std::strerror(errno));
  if (::close(fd.release()) != 0) return fail(std::strerror(errno));

  FileResult done;
  if (exists && old.st_nlink > 1) {
    // Other hard links share the file: write it in place so that they keep seeing it. The
    // complete new content waits in the temporary file until the in-place write is on disk (after
    // a power loss it is there); should the in-place write fail, it is renamed over the target
    // after all, and the caller is told that the link was broken.
    FdCloser in(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (in.get() >= 0 && WriteAll(in.get(), bytes).ok && ::fsync(in.get()) == 0 &&
        ::close(in.release()) == 0) {
      ::unlink(tmp.c_str());
      return {};
    }
    done.notice = "\"" + requested.string() +
                  "\" could not be written in place, so it was replaced: its " +
                  std::to_string(old.st_nlink - 1) +
                  " other hard link(s) no longer share it and may hold an incomplete copy.";
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail(std::strerror(errno));
  if (!SyncFolder(folder)) {
    done.notice = "\"" + requested.string() +
                  "\" was written, but its folder could not be flushed to disk (" +
                  std::strerror(errno) + "): a power loss now could still undo the save.";
  }
  return done;
}

}  // namespace quob
