// Runs slices of a long run in child processes of this program, a few at a time, so that the cores share the work
// and a crash ends one slice only.
#pragma once

#include <string>
#include <vector>

struct JobOutcome {
  int status = 0;      // As waitpid gives it.
  std::string report;  // What the child wrote to the file named by its --report.
  std::string errors;  // Its standard error, where a sanitizer writes.
  bool Succeeded() const;
  std::string Describe() const;  // "exit 1", "killed by signal 6"...
};

// Each entry is the arguments after the program's name; --report FILE is added to each.
std::vector<JobOutcome> RunJobs(const std::vector<std::vector<std::string>>& arguments, int atOnce);

// This program, for starting it again.
std::string ThisProgram();
