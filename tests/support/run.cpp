/*
 * Spawns a program with its standard output on a pipe, reads that pipe to its end and then
 * collects the exit status. The dump functions run Python scripts from the source tree this way
 * and split what they print into lines.
 */
#include "tests/support/run.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

extern char** environ;

namespace testing_support {

// Blocks until the program has closed its output and ended. The first argument must be a full
// path. The status is the exit code, or -1 when the program could not be started or was ended by a
// signal.
Output run(const std::vector<std::string>& argv) {
  int pipe_fd[2];
  if (::pipe(pipe_fd) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fd[1], 1);
  posix_spawn_file_actions_addclose(&actions, pipe_fd[0]);
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  Output o;
  int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  // The parent must close its writing end, or the read loop below would never see the end of the
  // output.
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fd[1]);
  if (rc != 0) {
    ::close(pipe_fd[0]);
    return o;
  }
  char buf[4096];
  // The output is read to its end before waitpid: a program that prints more than the pipe holds
  // would otherwise block, and both sides would wait for each other.
  for (ssize_t n; (n = ::read(pipe_fd[0], buf, sizeof buf)) > 0;)
    o.out.append(buf, static_cast<std::size_t>(n));
  ::close(pipe_fd[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

namespace {

std::vector<std::string> script_lines(const std::string& script, const std::vector<std::string>& args) {
  std::vector<std::string> argv{"/usr/bin/python3",
                                std::string(KESTAL_SOURCE_DIR) + "/tests/support/" + script};
  argv.insert(argv.end(), args.begin(), args.end());
  Output o = run(argv);
  std::vector<std::string> lines;
  // Output of a failed script is dropped whole, so a caller never takes half a dump for a full
  // one.
  if (o.status != 0) return lines;
  std::istringstream in(o.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

std::vector<std::string> dbf_dump(const std::string& table) { return script_lines("dbf_dump.py", {table}); }

std::vector<std::string> xls_dump(const std::vector<std::string>& args) {
  return script_lines("xls_dump.py", args);
}

}  // namespace testing_support
