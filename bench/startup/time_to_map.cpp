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
#include <X11/extensions/Xdamage.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr long long kGiveUpMicroseconds = 60'000'000;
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
  std::fprintf(stderr, "time_to_map: %s\n", message.c_str());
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

// Waits until the pipe says the child ended or the timeout (ms, -1 for none) passes;
// true if the child ended.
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
  long settle_ms = 300;
  if (argc > 2 && std::strcmp(argv[1], "--settle") == 0) {
    char* end = nullptr;
    settle_ms = std::strtol(argv[2], &end, 10);
    if (*argv[2] == '\0' || *end != '\0' || settle_ms < 0 || settle_ms > 60'000) Fail("--settle wants 0 to 60000 ms");
    first = 3;
  }
  if (argc - first < 2) {
    std::fprintf(stderr, "usage: time_to_map [--settle MS] TITLE COMMAND [ARG...]\n");
    return 2;
  }
  const std::string title = argv[first];
  char** command = argv + first + 1;

  Display* display = XOpenDisplay(nullptr);
  if (!display) Fail("cannot open the display");
  fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  TitleOf(display, root);  // interns the atoms now, not while the program starts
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
    // A shell ignores SIGINT in what it starts in the background, and ignoring
    // survives exec: the program must end on the SIGINT below all the same.
    signal(SIGINT, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execvp(command[0], command);
    std::fprintf(stderr, "time_to_map: cannot run %s: %s\n", command[0], std::strerror(errno));
    _exit(127);
  }
  setpgid(pid, pid);  // also here, so that the group exists whichever runs first

  pollfd fds[2] = {{child_ended_pipe[0], POLLIN, 0}, {ConnectionNumber(display), POLLIN, 0}};
  long long mapped_after = -1;
  long long drawn_after = -1;
  Window window = None;
  unsigned long drawing_from = 0;  // the first request whose events may be drawing
  while (drawn_after < 0) {
    while (drawn_after < 0 && XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      const long long seen = NowMicroseconds();
      if (mapped_after < 0 && event.type == MapNotify && !event.xmap.override_redirect &&
          TitleOf(display, event.xmap.window) == title) {
        mapped_after = seen - start;
        window = event.xmap.window;
        // The server reports a new damage object on a mapped window as damaged all
        // over: that report is cleared and ignored. The program draws only once it
        // has read its Expose event, well after these two requests.
        const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
        drawing_from = NextRequest(display);
        XDamageSubtract(display, damage, None, None);
        XFlush(display);
      } else if (mapped_after >= 0 && event.type == damage_event_base + XDamageNotify &&
                 reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == window &&
                 event.xany.serial >= drawing_from) {
        drawn_after = seen - start;
      }
    }
    if (drawn_after >= 0) break;
    const long long left = start + kGiveUpMicroseconds - NowMicroseconds();
    if (left <= 0) {
      kill(-pid, SIGKILL);
      Fail(mapped_after < 0 ? "no window titled \"" + title + "\" within 60 s"
                            : "nothing drawn into the window titled \"" + title + "\" within 60 s");
    }
    if (ChildEnded(fds, 2, static_cast<int>(left / 1000) + 1))
      Fail(std::string(command[0]) + " ended before it drew into a window titled \"" + title + "\"");
  }

  if (ChildEnded(fds, 1, static_cast<int>(settle_ms)))
    Fail(std::string(command[0]) + " ended within " + std::to_string(settle_ms) + " ms of showing its window");
  kill(-pid, SIGINT);
  if (!ChildEnded(fds, 1, 5000)) {
    kill(-pid, SIGKILL);
    Fail(std::string(command[0]) + " did not end on SIGINT within 5 s");
  }
  waitpid(pid, nullptr, 0);
  XCloseDisplay(display);
  std::printf("%lld %lld\n", mapped_after, drawn_after);
  return 0;
}
