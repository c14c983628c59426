/*
 * Runs each argument list in a child process of this same program, at most `atOnce` together.
 * RunJobs starts children through Spawn, waits for whichever ends first, reads its report and
 * error files from a scratch folder into its outcome, and fills the free place. Children end in
 * any order, but outcomes keep the order of the arguments.
 */
#include "soak/jobs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "platform/files.h"
#include "soak/folders.h"

extern char** environ;

namespace {

struct Running {
  std::size_t index;
  std::string reportFile;
  std::string errorFile;
};

pid_t Spawn(const std::vector<std::string>& arguments, const std::string& errorFile) {
  std::vector<char*> argv;
  std::string program = ThisProgram();
  argv.push_back(program.data());
  // posix_spawn wants writable strings. The copy is complete before pointers into it are taken,
  // and it outlives the call.
  std::vector<std::string> copy = arguments;
  for (std::string& argument : copy) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Standard output is dropped: results come back through the --report file.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // posix_spawn returns its error rather than setting errno.
  const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + program);
  return pid;
}

}  // namespace

bool JobOutcome::Succeeded() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

std::string JobOutcome::Describe() const {
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "exit " + std::to_string(WEXITSTATUS(status));
}

// Linux's link to the running binary, which depends on neither argv[0] nor the working folder.
std::string ThisProgram() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

// `atOnce` must be at least 1, or no child starts and the loop cannot end.
std::vector<JobOutcome> RunJobs(const std::vector<std::vector<std::string>>& arguments, int atOnce) {
  const ScratchFolder folder;
  std::vector<JobOutcome> outcomes(arguments.size());
  std::map<pid_t, Running> running;
  std::size_t next = 0;
  while (next < arguments.size() || !running.empty()) {
    while (next < arguments.size() && static_cast<int>(running.size()) < atOnce) {
      Running job{next, folder.Path("report." + std::to_string(next)), folder.Path("errors." + std::to_string(next))};
      std::vector<std::string> withReport = arguments[next];
      withReport.insert(withReport.end(), {"--report", job.reportFile});
      running.emplace(Spawn(withReport, job.errorFile), job);
      ++next;
    }
    int status = 0;
    const pid_t ended = waitpid(-1, &status, 0);
    const auto job = running.find(ended);
    // waitpid(-1) reports any child of this process, so one not started here is passed over.
    if (job == running.end()) continue;
    JobOutcome& outcome = outcomes[job->second.index];
    outcome.status = status;
    // A child that died before writing leaves an empty report.
    outcome.report = Files::Read(job->second.reportFile).value_or("");
    outcome.errors = Files::Read(job->second.errorFile).value_or("");
    // The system may give an ended child's pid to a new one, so the entry goes before the next
    // Spawn.
    running.erase(job);
  }
  return outcomes;
}
