#pragma once
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// The desktop game as its user starts it: the real okey binary, beside this test's own, in a
// child process with the stores under the given XDG data folder, no display and no sound card.
class GameProcess {
 public:
  struct Start {
    std::filesystem::path xdgDataHome;
    std::vector<std::pair<std::string, std::string>> environment;
    std::vector<std::string> arguments;
    // Root writes through any file mode: the child drops to nobody so a read-only file is one.
    bool asNobody = false;
  };

  static std::filesystem::path Binary() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "okey";
  }

  static constexpr uid_t kNobody = 65534;

  // Whether nobody may pass through every folder down to `path`, and run it when it is a file.
  // A build folder or a temporary folder of one's own may well be closed to it.
  static bool NobodyCanReach(const std::filesystem::path& path) {
    for (std::filesystem::path at = std::filesystem::absolute(path);; at = at.parent_path()) {
      struct stat st {};
      if (stat(at.c_str(), &st) != 0) return false;
      const bool passes = st.st_uid == kNobody ? (st.st_mode & S_IXUSR) != 0 : (st.st_mode & S_IXOTH) != 0;
      if (!passes) return false;
      if (at == at.root_path()) return true;
    }
  }

  // A temporary folder of the system's that nobody can reach, for what a child running as nobody
  // needs; none when every candidate is closed to it.
  static std::optional<std::filesystem::path> FolderNobodyCanReach() {
    std::vector<std::filesystem::path> candidates = {std::filesystem::temp_directory_path(), "/tmp", "/var/tmp",
                                                     "/dev/shm"};
    for (const auto& folder : candidates)
      if (std::filesystem::is_directory(folder) && NobodyCanReach(folder) && access(folder.c_str(), W_OK) == 0)
        return folder;
    return std::nullopt;
  }

  // Empty when a child can run as nobody here; otherwise the reason it cannot. Only root drops
  // to nobody: anyone else runs the child as itself.
  static std::string WhyNobodyCannotRun() {
    if (geteuid() != 0) return "";
    if (NobodyCanReach(Binary()) || FolderNobodyCanReach()) return "";
    return "the user nobody cannot reach " + Binary().string() + ", nor any temporary folder to copy it to";
  }

  explicit GameProcess(const Start& start) : output(start.xdgDataHome / NextOutputName()) {
    std::filesystem::create_directories(start.xdgDataHome);
    const bool dropToNobody = start.asNobody && geteuid() == 0;
    std::string binary = dropToNobody ? BinaryForNobody().string() : Binary().string();
    std::vector<std::string> args{binary};
    args.insert(args.end(), start.arguments.begin(), start.arguments.end());
    std::vector<std::pair<std::string, std::string>> overrides = {
        {"XDG_DATA_HOME", start.xdgDataHome.string()}, {"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};
    overrides.insert(overrides.end(), start.environment.begin(), start.environment.end());
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      std::string entry = *e;
      bool replaced = false;
      for (const auto& o : overrides) replaced = replaced || entry.rfind(o.first + "=", 0) == 0;
      if (!replaced) env.push_back(entry);
    }
    for (const auto& [name, value] : overrides) env.push_back(name + "=" + value);
    // Everything the child needs is made before the fork: a forked test process may hold
    // other threads' locks, so the child only redirects, drops its user and execs.
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string outputPath = output.string();
    pid = fork();
    if (pid == 0) {
      int err = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int null = open("/dev/null", O_WRONLY);
      if (err < 0 || null < 0) _exit(120);
      dup2(null, STDOUT_FILENO);
      dup2(err, STDERR_FILENO);
      if (dropToNobody && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(121);
      execve(argv[0], argv.data(), envp.data());
      _exit(122);
    }
  }
  ~GameProcess() {
    if (pid > 0 && !status) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove(output, ignored);
    if (!copyFolder.empty()) std::filesystem::remove_all(copyFolder, ignored);
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // The exit status once it has ended, waiting at most the given time.
  std::optional<int> WaitExit(std::chrono::milliseconds bound) {
    const auto until = std::chrono::steady_clock::now() + bound;
    while (!status) {
      int raw = 0;
      if (waitpid(pid, &raw, WNOHANG) == pid) {
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        break;
      }
      if (std::chrono::steady_clock::now() >= until) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status;
  }
  bool Running() { return !WaitExit(std::chrono::milliseconds(0)); }
  void Terminate() const { kill(pid, SIGTERM); }

  std::vector<std::string> ErrorLines() const {
    std::ifstream in(output);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::string ErrorText() const {
    std::ostringstream all;
    all << std::ifstream(output).rdbuf();
    return all.str();
  }
  // The lines that tell the user of a failure.
  std::vector<std::string> FailureLines() const {
    std::vector<std::string> told;
    for (const auto& line : ErrorLines())
      if (line.rfind("okey: ", 0) == 0) told.push_back(line);
    return told;
  }

 private:
  static std::string NextOutputName() {
    static int counter = 0;
    return "stderr-" + std::to_string(counter++) + ".txt";
  }

  // The game where nobody can run it: where it was built, or else a copy in a folder of its own.
  std::filesystem::path BinaryForNobody() {
    if (NobodyCanReach(Binary())) return Binary();
    const auto shared = FolderNobodyCanReach();
    if (!shared) return Binary();  // the exec fails and the test sees exit status 122
    std::string pattern = (*shared / "okey-nobody-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return Binary();
    copyFolder = pattern;
    std::filesystem::permissions(copyFolder, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                                 std::filesystem::perms::group_exec |
                                                 std::filesystem::perms::others_read |
                                                 std::filesystem::perms::others_exec);
    const std::filesystem::path copy = copyFolder / "okey";
    std::filesystem::copy_file(Binary(), copy);
    std::filesystem::permissions(copy, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                           std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                           std::filesystem::perms::others_exec);
    return copy;
  }

  std::filesystem::path output;
  std::filesystem::path copyFolder;
  pid_t pid = -1;
  std::optional<int> status;
};
