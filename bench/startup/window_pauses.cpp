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
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr long long kGiveUpMicroseconds = 60'000'000;
constexpr long long kPingEveryMicroseconds = 1000;
int child_ended_pipe[2] = {-1, -1};

long long NowMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000LL + now.tv_nsec / 1000;
}

void OnChildEnded(int) {
  const int saved = errno;
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = write(child_ended_pipe[1], &byte, 1);
  errno = saved;
}

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "window_pauses: %s\n", message.c_str());
  std::exit(1);
}

// _NET_WM_NAME, which Qt sets in UTF-8, else WM_NAME as stored.
std::string TitleOf(Display* display, Window window) {
  static const Atom net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
  static const Atom utf8_string = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, net_wm_name, 0, 1024, False, utf8_string, &type, &format, &count, &left,
                         &data) == Success &&
      type == utf8_string && data)
    title.assign(reinterpret_cast<const char*>(data), count);
  if (data) XFree(data);
  if (type == utf8_string) return title;
  char* name = nullptr;
  if (XFetchName(display, window, &name) && name) {
    title = name;
    XFree(name);
  }
  return title;
}

bool ChildEnded(pollfd* fds, int count, int timeout_ms) {
  for (;;) {
    const int ready = poll(fds, count, timeout_ms);
    if (ready >= 0) return fds[0].revents != 0;
    if (errno != EINTR) Fail(std::string("poll: ") + std::strerror(errno));
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  int first = 1;
  long watch_ms = 3000;
  if (argc > 2 && std::strcmp(argv[1], "--watch") == 0) {
    char* end = nullptr;
    watch_ms = std::strtol(argv[2], &end, 10);
    if (*argv[2] == '\0' || *end != '\0' || watch_ms < 1 || watch_ms > 60'000) Fail("--watch wants 1 to 60000 ms");
    first = 3;
  }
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
  int damage_event_base = 0;
  int damage_error_base = 0;
  if (!XDamageQueryExtension(display, &damage_event_base, &damage_error_base))
    Fail("the X server has no DAMAGE extension");
  XSync(display, False);

  if (pipe2(child_ended_pipe, O_CLOEXEC | O_NONBLOCK) != 0) Fail(std::string("pipe: ") + std::strerror(errno));
  struct sigaction action {};
  action.sa_handler = OnChildEnded;
  action.sa_flags = SA_NOCLDSTOP | SA_RESTART;
  sigaction(SIGCHLD, &action, nullptr);

  const long long start = NowMicroseconds();
  const pid_t pid = fork();
  if (pid < 0) Fail(std::string("fork: ") + std::strerror(errno));
  if (pid == 0) {
    setpgid(0, 0);
    signal(SIGINT, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execvp(command[0], command);
    std::fprintf(stderr, "window_pauses: cannot run %s: %s\n", command[0], std::strerror(errno));
    _exit(127);
  }
  setpgid(pid, pid);

  pollfd fds[2] = {{child_ended_pipe[0], POLLIN, 0}, {ConnectionNumber(display), POLLIN, 0}};
  Window window = None;
  unsigned long drawing_from = 0;
  long long drawn_at = -1;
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
      if (window == None && event.type == MapNotify && !event.xmap.override_redirect &&
          TitleOf(display, event.xmap.window) == title) {
        window = event.xmap.window;
        const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
        drawing_from = NextRequest(display);
        XDamageSubtract(display, damage, None, None);
        XFlush(display);
      } else if (window != None && drawn_at < 0 && event.type == damage_event_base + XDamageNotify &&
                 reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == window &&
                 event.xany.serial >= drawing_from) {
        drawn_at = seen;
        next_send = seen;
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
    if (drawn_at < 0) {
      const long long left = start + kGiveUpMicroseconds - now;
      if (left <= 0) {
        kill(-pid, SIGKILL);
        Fail("nothing drawn into a window titled \"" + title + "\" within 60 s");
      }
      if (ChildEnded(fds, 2, static_cast<int>(left / 1000) + 1))
        Fail(std::string(command[0]) + " ended before it drew into a window titled \"" + title + "\"");
      continue;
    }
    if (now >= drawn_at + watch_ms * 1000LL) break;
    if (now >= next_send) {
      XEvent ping{};
      ping.xclient.type = ClientMessage;
      ping.xclient.window = window;
      ping.xclient.message_type = wm_protocols;
      ping.xclient.format = 32;
      ping.xclient.data.l[0] = static_cast<long>(net_wm_ping);
      ping.xclient.data.l[1] = next_ping;  // stands for the timestamp, which the answer echoes
      ping.xclient.data.l[2] = static_cast<long>(window);
      XSendEvent(display, window, False, NoEventMask, &ping);
      XFlush(display);
      sent[next_ping++] = now;
      next_send = now + kPingEveryMicroseconds;
    }
    if (ChildEnded(fds, 2, 1)) Fail(std::string(command[0]) + " ended while it was watched");
  }
  const long long end = NowMicroseconds();
  for (const auto& [number, when] : sent) longest = std::max(longest, end - when);
  kill(-pid, SIGINT);
  if (!ChildEnded(fds, 1, 5000)) {
    kill(-pid, SIGKILL);
    Fail(std::string(command[0]) + " did not end on SIGINT within 5 s");
  }
  waitpid(pid, nullptr, 0);
  XCloseDisplay(display);
  if (answered == 0) Fail("no ping was answered: the window does not take _NET_WM_PING");
  std::printf("%lld %ld\n", longest, answered);
  return 0;
}
