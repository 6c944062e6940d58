// Times the start of an X program. Prints two figures, in microseconds from just
// before its fork: until the server maps a top-level window with the given title, and
// until the program first draws into that window (its first frame, as DAMAGE reports
// it). The map alone would not show work that a program does between showing its
// window and painting it.
//   time_to_map [--settle MS] TITLE COMMAND [ARG...]
// The display is opened once, before the fork, and the events are awaited on that one
// connection: waiting neither takes the program's time nor connects and disconnects
// clients. After the first frame the program runs MS milliseconds more (default 300),
// so that work it defers past that frame still counts in its peak memory; then its
// process group gets SIGINT, which GNU time ignores, so that a command wrapped in
// /usr/bin/time still reports.

#include <X11/Xlib.h>
#include <cstdio>
#include <fcntl.h>
#include <signal.h>
#include <string>

#include "watched_program.h"

int main(int argc, char* argv[]) {
  int first = 1;
  const long settle_ms = MillisecondsOption(argc, argv, "--settle", 0, 60'000, 300, first);
  if (argc - first < 2) {
    std::fprintf(stderr, "usage: time_to_map [--settle MS] TITLE COMMAND [ARG...]\n");
    return 2;
  }
  const std::string title = argv[first];
  char** command = argv + first + 1;

  Display* display = XOpenDisplay(nullptr);
  if (!display) Fail("cannot open the display");
  fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  TitleOf(display, DefaultRootWindow(display));  // interns the atoms now, not while the program starts
  FirstFrame frame(display, title);
  XSync(display, False);

  WatchedProgram program(display, command);
  while (frame.drawn_at < 0) {
    while (frame.drawn_at < 0 && XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      frame.Take(event, NowMicroseconds());
    }
    if (frame.drawn_at >= 0) break;
    const long long left = program.started + kGiveUpMicroseconds - NowMicroseconds();
    if (left <= 0) {
      kill(-program.pid, SIGKILL);
      Fail(frame.mapped_at < 0 ? "no window titled \"" + title + "\" within 60 s"
                               : "nothing drawn into the window titled \"" + title + "\" within 60 s");
    }
    if (program.Ended(2, static_cast<int>(left / 1000) + 1))
      Fail(std::string(command[0]) + " ended before it drew into a window titled \"" + title + "\"");
  }

  if (program.Ended(1, static_cast<int>(settle_ms)))
    Fail(std::string(command[0]) + " ended within " + std::to_string(settle_ms) + " ms of showing its window");
  program.Stop();
  XCloseDisplay(display);
  std::printf("%lld %lld\n", frame.mapped_at - program.started, frame.drawn_at - program.started);
  return 0;
}
