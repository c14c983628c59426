// Starts a program on the X display and tells how long it took to show its first picture: the first time its window
// holds more than a plain fill. Then it waits for the program to end, and ends as it did.
//
//   first_frame PROGRAM [ARGUMENT...]
//
// It prints one line, {"pid": N, "first_frame_ms": T}, as soon as it knows, so that a caller can go on watching the
// program. A program that shows nothing within a minute is killed.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <thread>

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kPollPeriod = std::chrono::milliseconds(2);
constexpr auto kPatience = std::chrono::seconds(60);

// Fewer colours than this along the window's two middle lines is a fill, not a picture.
constexpr std::size_t kColoursOfAPicture = 8;

long PidOf(Display* display, Window window, Atom pidAtom) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
          Success &&
      data) {
    if (type == XA_CARDINAL && format == 32 && items == 1) pid = *reinterpret_cast<long*>(data);
    XFree(data);
  }
  return pid;
}

void AddColours(Display* display, Window window, int x, int y, int width, int height, std::set<unsigned long>& out) {
  XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
  if (!image) return;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) out.insert(XGetPixel(image, column, row));
  }
  XDestroyImage(image);
}

// Whether a window of the process shows a picture.
bool ShowsPicture(Display* display, pid_t pid, Atom pidAtom) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return false;
  bool shows = false;
  for (unsigned int i = 0; i < count && !shows; ++i) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable) continue;
    if (PidOf(display, children[i], pidAtom) != pid) continue;
    std::set<unsigned long> colours;
    AddColours(display, children[i], 0, attributes.height / 2, attributes.width, 1, colours);
    AddColours(display, children[i], attributes.width / 2, 0, 1, attributes.height, colours);
    shows = colours.size() >= kColoursOfAPicture;
  }
  if (children) XFree(children);
  return shows;
}

int Ended(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }  // A window may go between listing it and looking at it.

}  // namespace

int main(int count, char** arguments) {
  if (count < 2) {
    std::fprintf(stderr, "usage: first_frame PROGRAM [ARGUMENT...]\n");
    return EXIT_FAILURE;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "first_frame: no X display\n");
    return EXIT_FAILURE;
  }
  XSetErrorHandler(IgnoreErrors);
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);

  const SteadyClock::time_point start = SteadyClock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(arguments[1], arguments + 1);
    std::perror("first_frame: cannot start the program");
    _exit(127);
  }

  int status = 0;
  while (!ShowsPicture(display, pid, pidAtom)) {
    if (waitpid(pid, &status, WNOHANG) == pid) {
      std::fprintf(stderr, "first_frame: the program ended before it showed anything\n");
      return Ended(status);
    }
    if (SteadyClock::now() - start > kPatience) {
      std::fprintf(stderr, "first_frame: nothing shown in a minute\n");
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return EXIT_FAILURE;
    }
    std::this_thread::sleep_for(kPollPeriod);
  }
  const double milliseconds = std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
  std::printf("{\"pid\": %d, \"first_frame_ms\": %.1f}\n", static_cast<int>(pid), milliseconds);
  std::fflush(stdout);
  XCloseDisplay(display);

  waitpid(pid, &status, 0);
  return Ended(status);
}
