// Preloaded into tarnwick-size by a test (LD_PRELOAD): every fsync of a folder fails with EIO, as
// on a disk that fails after the rename; files sync as usual.

#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>

extern "C" int fsync(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    errno = EIO;
    return -1;
  }
  using Fsync = int (*)(int);
  static const auto next = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
  return next ? next(fd) : -1;
}
