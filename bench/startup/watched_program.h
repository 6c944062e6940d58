#pragma once
// What time_to_map and window_pauses share: a program started in a process group of its
// own, its end told through a pipe that poll can wait on, and its first frame as the
// X server's DAMAGE extension reports it.

#include <X11/Xlib.h>
#include <poll.h>
#include <string>
#include <sys/types.h>

inline constexpr long long kGiveUpMicroseconds = 60'000'000;

[[noreturn]] void Fail(const std::string& message);
long long NowMicroseconds();
// The value of "--flag MS" at argv[1] and argv[2], from least to most; fallback without it.
// first is the index of the first argument after the option.
long MillisecondsOption(int argc, char* argv[], const char* flag, long least, long most, long fallback, int& first);

// _NET_WM_NAME, which Qt sets in UTF-8, else WM_NAME as stored.
std::string TitleOf(Display* display, Window window);
// The base of DAMAGE's event numbers; fails without the extension.
int DamageEventBase(Display* display);

// The program, started at once; fds[0] says when it ended, fds[1] is the display's.
struct WatchedProgram {
  WatchedProgram(Display* display, char** command);

  // Waits until it ended or timeout_ms passed (-1 for ever), watching the first count fds;
  // true if it ended.
  bool Ended(int count, int timeout_ms);
  // SIGINT to its group, which GNU time ignores so that a wrapped command still reports;
  // SIGKILL if it has not ended within 5 s.
  void Stop();

  const char* name;
  long long started;  // just before the fork
  pid_t pid;
  pollfd fds[2];
};

// The map of the top-level window titled title, then the first drawing into it.
struct FirstFrame {
  FirstFrame(Display* display, std::string title);

  // Takes one event; true if it was the map or the first drawing.
  bool Take(const XEvent& event, long long seen);

  Display* display;
  std::string title;
  int damage_event_base;
  Window window = None;
  unsigned long drawing_from = 0;  // the first request whose events may be drawing
  long long mapped_at = -1;
  long long drawn_at = -1;
};
