/*
 * Starts a program in its own process group and tells when it ends and when its window is first
 * drawn. The SIGCHLD handler writes a byte to a pipe, so that one poll can wait for both the
 * program's end and X events. FirstFrame is fed those events by the caller and goes from the
 * window's map to its first damage. Failures end the whole process through Fail.
 */
#include "watched_program.h"

#include <X11/extensions/Xdamage.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <utility>

namespace {

// Global because a signal handler gets no context of its own.
int child_ended_pipe[2] = {-1, -1};

void OnChildEnded(int) {
  // The interrupted code may be about to read errno, which write can change.
  const int saved = errno;
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = write(child_ended_pipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

void Fail(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, message.c_str());
  std::exit(1);
}

long long NowMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // Seconds and nanoseconds joined: 2 s and 500,000 ns give 2,000,500.
  return now.tv_sec * 1'000'000LL + now.tv_nsec / 1000;
}

long MillisecondsOption(int argc, char* argv[], const char* flag, long least, long most, long fallback, int& first) {
  first = 1;
  if (argc <= 2 || std::strcmp(argv[1], flag) != 0) return fallback;
  char* end = nullptr;
  const long value = std::strtol(argv[2], &end, 10);
  // The empty text needs its own test: strtol stops at its end at once, so *end is '\0' there too.
  if (*argv[2] == '\0' || *end != '\0' || value < least || value > most)
    Fail(std::string(flag) + " wants " + std::to_string(least) + " to " + std::to_string(most) + " ms");
  first = 3;
  return value;
}

std::string TitleOf(Display* display, Window window) {
  // Static, so only the first call has to ask the server for the atoms.
  static const Atom net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
  static const Atom utf8_string = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  std::string title;
  // The length is in units of 4 bytes, so at most 4096 bytes of the title are read.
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

int DamageEventBase(Display* display) {
  int event_base = 0;
  int error_base = 0;
  if (!XDamageQueryExtension(display, &event_base, &error_base)) Fail("the X server has no DAMAGE extension");
  return event_base;
}

WatchedProgram::WatchedProgram(Display* display, char** command) : name(command[0]) {
  // Non-blocking, so that the handler's write cannot hang; close-on-exec, so that the program does
  // not inherit the pipe.
  if (pipe2(child_ended_pipe, O_CLOEXEC | O_NONBLOCK) != 0) Fail(std::string("pipe: ") + std::strerror(errno));
  struct sigaction action {};
  action.sa_handler = OnChildEnded;
  action.sa_flags = SA_NOCLDSTOP | SA_RESTART;
  // Installed before the fork, or the end of a program that fails at once could be missed.
  sigaction(SIGCHLD, &action, nullptr);
  fds[0] = {child_ended_pipe[0], POLLIN, 0};
  fds[1] = {ConnectionNumber(display), POLLIN, 0};

  started = NowMicroseconds();
  pid = fork();
  if (pid < 0) Fail(std::string("fork: ") + std::strerror(errno));
  if (pid == 0) {
    setpgid(0, 0);
    // A shell ignores SIGINT in what it starts in the background, and ignoring
    // survives exec: the program must end on Stop's SIGINT all the same.
    signal(SIGINT, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    // The signal mask survives exec too, so the program starts with nothing blocked.
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execvp(command[0], command);
    std::fprintf(stderr, "%s: cannot run %s: %s\n", program_invocation_short_name, command[0], std::strerror(errno));
    // Not exit, which would run the parent's exit handlers and flush its copied buffers in the
    // child.
    _exit(127);
  }
  setpgid(pid, pid);  // also here, so that the group exists whichever runs first
}

bool WatchedProgram::Ended(int count, int timeout_ms) {
  for (;;) {
    const int ready = poll(fds, count, timeout_ms);
    // The byte is never read from the pipe, so once the program has ended, each later call returns
    // true at once. With count 2, false can also mean that X events have come before the timeout.
    if (ready >= 0) return fds[0].revents != 0;
    // SIGCHLD itself interrupts poll, which SA_RESTART does not resume; the next round finds the
    // byte in the pipe.
    if (errno != EINTR) Fail(std::string("poll: ") + std::strerror(errno));
  }
}

void WatchedProgram::Stop() {
  kill(-pid, SIGINT);
  if (!Ended(1, 5000)) {
    kill(-pid, SIGKILL);
    Fail(std::string(name) + " did not end on SIGINT within 5 s");
  }
  waitpid(pid, nullptr, 0);
}

FirstFrame::FirstFrame(Display* display, std::string title)
    : display(display), title(std::move(title)), damage_event_base(DamageEventBase(display)) {}

bool FirstFrame::Take(const XEvent& event, long long seen) {
  if (window == None && event.type == MapNotify && !event.xmap.override_redirect &&
      TitleOf(display, event.xmap.window) == title) {
    mapped_at = seen;
    window = event.xmap.window;
    // The server reports a new damage object on a mapped window as damaged all over:
    // that report is cleared and ignored. The program draws only once it has read its
    // Expose event, well after these two requests.
    const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    // The serial of the subtract request below. If the create is request 41, this is 42: the
    // initial report carries 41 and is ignored, while later drawing carries 42 or more.
    drawing_from = NextRequest(display);
    // Needed for any further report: with NonEmpty the server sends one only when empty damage
    // becomes non-empty.
    XDamageSubtract(display, damage, None, None);
    XFlush(display);
    return true;
  }
  if (window != None && drawn_at < 0 && event.type == damage_event_base + XDamageNotify &&
      reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == window && event.xany.serial >= drawing_from) {
    drawn_at = seen;
    return true;
  }
  return false;
}
