// Another run of this program, whose standard output is read line by line here, and which is killed with SIGKILL.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

class ChildProcess {
 public:
  // The arguments after the program's name.
  explicit ChildProcess(std::vector<std::string> arguments);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  // Adds the whole lines written since to `lines`, waiting up to `wait` for some; false once the output has closed.
  bool Read(std::chrono::milliseconds wait, std::vector<std::string>& lines);

  // Kills it with SIGKILL and waits for it, and gives its status as waitpid does. The lines it wrote before stay to
  // be read.
  int Kill();

  // Whether it has ended by itself, with its status.
  bool Ended(int& status);

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::string pending_;
};
