// How long an X program's main window leaves input unanswered after its first frame.
// From the first frame on, for MS milliseconds (default 3000), the window is sent a
// _NET_WM_PING every millisecond, as a window manager pings a window to tell whether it
// still answers: the program answers it from its event loop, where it also reads keys
// and mouse presses, so a ping waits exactly as long as a key press would. Prints, in
// microseconds, the longest wait of a ping for its answer (one still unanswered at the
// end counts until then) and the number of pings answered.
//   window_pauses [--watch MS] TITLE COMMAND [ARG...]
// The program's process group gets SIGINT at the end.

#include <X11/Xlib.h>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <signal.h>
#include <string>

#include "watched_program.h"

namespace {

constexpr long long kPingEveryMicroseconds = 1000;

}  // namespace

int main(int argc, char* argv[]) {
  int first = 1;
  const long watch_ms = MillisecondsOption(argc, argv, "--watch", 1, 60'000, 3000, first);
  if (argc - first < 2) {
    std::fprintf(stderr, "usage: window_pauses [--watch MS] TITLE COMMAND [ARG...]\n");
    return 2;
  }
  const std::string title = argv[first];
  char** command = argv + first + 1;

  Display* display = XOpenDisplay(nullptr);
  if (!display) Fail("cannot open the display");
  fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
  const Window root = DefaultRootWindow(display);
  // The maps of top-level windows, and the answers to the pings: sent to the root for
  // those who watch its structure.
  XSelectInput(display, root, SubstructureNotifyMask | StructureNotifyMask);
  TitleOf(display, root);
  const Atom wm_protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom net_wm_ping = XInternAtom(display, "_NET_WM_PING", False);
  FirstFrame frame(display, title);
  XSync(display, False);

  WatchedProgram program(display, command);
  std::map<long, long long> sent;  // ping number -> when it was sent
  long next_ping = 1;
  long long longest = 0;
  long answered = 0;
  long long next_send = 0;
  for (;;) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      const long long seen = NowMicroseconds();
      if (frame.Take(event, seen)) {
        if (frame.drawn_at == seen) next_send = seen;
      } else if (event.type == ClientMessage && event.xclient.message_type == wm_protocols &&
                 static_cast<Atom>(event.xclient.data.l[0]) == net_wm_ping) {
        const auto ping = sent.find(event.xclient.data.l[1]);
        if (ping == sent.end()) continue;
        longest = std::max(longest, seen - ping->second);
        ++answered;
        sent.erase(ping);
      }
    }
    const long long now = NowMicroseconds();
    if (frame.drawn_at < 0) {
      const long long left = program.started + kGiveUpMicroseconds - now;
      if (left <= 0) {
        kill(-program.pid, SIGKILL);
        Fail("nothing drawn into a window titled \"" + title + "\" within 60 s");
      }
      if (program.Ended(2, static_cast<int>(left / 1000) + 1))
        Fail(std::string(command[0]) + " ended before it drew into a window titled \"" + title + "\"");
      continue;
    }
    if (now >= frame.drawn_at + watch_ms * 1000LL) break;
    if (now >= next_send) {
      XEvent ping{};
      ping.xclient.type = ClientMessage;
      ping.xclient.window = frame.window;
      ping.xclient.message_type = wm_protocols;
      ping.xclient.format = 32;
      ping.xclient.data.l[0] = static_cast<long>(net_wm_ping);
      ping.xclient.data.l[1] = next_ping;  // stands for the timestamp, which the answer echoes
      ping.xclient.data.l[2] = static_cast<long>(frame.window);
      XSendEvent(display, frame.window, False, NoEventMask, &ping);
      XFlush(display);
      sent[next_ping++] = now;
      next_send = now + kPingEveryMicroseconds;
    }
    if (program.Ended(2, 1)) Fail(std::string(command[0]) + " ended while it was watched");
  }
  const long long end = NowMicroseconds();
  for (const auto& [number, when] : sent) longest = std::max(longest, end - when);
  program.Stop();
  XCloseDisplay(display);
  if (answered == 0) Fail("no ping was answered: the window does not take _NET_WM_PING");
  std::printf("%lld %ld\n", longest, answered);
  return 0;
}
