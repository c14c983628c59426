/*
 * Starts this program again with its output on a pipe and cuts what arrives into lines. The
 * process id is positive only while the child has still to be waited for: Kill and Ended reset it,
 * so that a number the system may have given to another process is not signalled.
 */
#include "soak/child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "soak/jobs.h"

extern char** environ;

ChildProcess::ChildProcess(std::vector<std::string> arguments) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe");
  std::string program = ThisProgram();
  // These pointers lead into the strings themselves, which therefore must stay unchanged until the
  // spawn is done.
  std::vector<char*> argv{program.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  const int error = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this side held a writing end, the pipe would not report its end after the child is gone.
  close(ends[1]);
  output_ = ends[0];
  if (error != 0) {
    pid_ = -1;
    throw std::runtime_error("cannot start " + program);
  }
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) Kill();
  close(output_);
}

bool ChildProcess::Read(std::chrono::milliseconds wait, std::vector<std::string>& lines) {
  pollfd ready{.fd = output_, .events = POLLIN, .revents = 0};
  // A timeout is not the end of the output, so it counts as still open.
  if (poll(&ready, 1, static_cast<int>(wait.count())) <= 0) return true;
  char block[65536];
  const ssize_t count = read(output_, block, sizeof block);
  if (count <= 0) return false;
  pending_.append(block, count);
  std::size_t start = 0;
  for (std::size_t end; (end = pending_.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(pending_.substr(start, end - start));
  // An unfinished line waits for the next read: "a\nb" gives "a" and keeps "b".
  pending_.erase(0, start);
  return true;
}

int ChildProcess::Kill() {
  int status = 0;
  // Already waited for, so the status is a plain 0.
  if (pid_ <= 0) return status;
  kill(pid_, SIGKILL);
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return status;
}

bool ChildProcess::Ended(int& status) {
  if (pid_ <= 0) return true;
  // With WNOHANG this gives 0 while the child still runs.
  if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
  pid_ = -1;
  return true;
}
