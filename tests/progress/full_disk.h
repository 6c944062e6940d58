#pragma once
// A full disk for SQLite while one lives: its writes fail with ENOSPC, as the kernel
// fails them, through the system calls its file layer lets tests replace.

#include <cerrno>
#include <sqlite3.h>
#include <sys/types.h>

class FullDisk {
 public:
  FullDisk() : vfs_(sqlite3_vfs_find(nullptr)) {
    for (const Call& call : kCalls) vfs_->xSetSystemCall(vfs_, call.name, call.full);
  }
  ~FullDisk() {
    for (const Call& call : kCalls) vfs_->xSetSystemCall(vfs_, call.name, nullptr);  // SQLite's own again
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  static ssize_t Write(int, const void*, size_t) { return Full(); }
  static ssize_t PositionedWrite(int, const void*, size_t, off_t) { return Full(); }
  static ssize_t Full() {
    errno = ENOSPC;
    return -1;
  }

  struct Call {
    const char* name;
    sqlite3_syscall_ptr full;
  };
  // Whichever of them this build of SQLite writes with.
  static inline const Call kCalls[] = {
      {"write", reinterpret_cast<sqlite3_syscall_ptr>(&Write)},
      {"pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&PositionedWrite)},
      {"pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&PositionedWrite)},
  };

  sqlite3_vfs* vfs_;
};
