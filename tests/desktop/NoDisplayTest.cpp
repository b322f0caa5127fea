#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The real game started from a terminal as its user would, with only the environment given
// here beside the usual one: no display, no video driver named, and whatever sound there is.
class Terminal {
 public:
  Terminal() : home(std::filesystem::temp_directory_path() / ("okey-no-display-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
  }
  ~Terminal() {
    if (pid > 0 && !ended) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
  }

  void Start(const std::vector<std::string>& extra) {
    static const char* const kDropped[] = {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=",
                                           "XDG_DATA_HOME=", "OKEY_ERROR_TOKEN="};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      std::string entry = *e;
      bool dropped = false;
      for (const char* name : kDropped) dropped = dropped || entry.rfind(name, 0) == 0;
      if (!dropped) env.push_back(entry);
    }
    env.push_back("XDG_DATA_HOME=" + home.string());
    env.insert(env.end(), extra.begin(), extra.end());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string binary = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "okey").string();
    char* argv[] = {binary.data(), nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, ErrorFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_EQ(posix_spawn(&pid, binary.c_str(), &files, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&files);
  }

  // The exit status; a game that hangs fails the test instead of the run.
  int WaitExit() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int raw = 0;
    while (waitpid(pid, &raw, WNOHANG) != pid) {
      if (std::chrono::steady_clock::now() > giveUp) {
        ADD_FAILURE() << "the game did not end";
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ended = true;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  }

  std::vector<std::string> ErrorLines() const {
    std::ifstream in(ErrorFile());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::string ErrorFile() const { return (home / "stderr.txt").string(); }

  // Whether another process could take the game's instance lock now.
  bool LockFree() const {
    int fd = open((home / "okey" / "instance.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return free;
  }

  std::filesystem::path home;
  pid_t pid = -1;
  bool ended = false;
};

TEST(NoDisplay, TheGameSaysSoInOneLineAndEndsWithItsLockFree) {
  Terminal terminal;
  terminal.Start({});
  EXPECT_NE(terminal.WaitExit(), 0);
  std::vector<std::string> lines = terminal.ErrorLines();
  ASSERT_EQ(lines.size(), 1u) << "first: " << (lines.empty() ? "" : lines.front());
  EXPECT_EQ(lines[0].rfind("okey: ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("no display"), std::string::npos) << lines[0];
  EXPECT_TRUE(terminal.LockFree());
}

TEST(NoDisplay, AnUnseenDriverTheUserNamesIsTakenAndTheSoundLibrariesKeepQuiet) {
  Terminal terminal;
  terminal.Start({"SDL_VIDEODRIVER=offscreen"});
  // This line comes from the services, made after SDL starts and before sound opens; a quit
  // asked for from then on is taken in the game's loop, after the sound has opened.
  auto told = [&terminal] {
    for (const auto& line : terminal.ErrorLines())
      if (line.find("error records are off") != std::string::npos) return true;
    return false;
  };
  while (!told() && waitpid(terminal.pid, nullptr, WNOHANG) == 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  kill(terminal.pid, SIGTERM);
  EXPECT_EQ(terminal.WaitExit(), 0) << "the game ran and quit as asked";
  for (const auto& line : terminal.ErrorLines()) {
    EXPECT_EQ(line.find("ALSA lib"), std::string::npos) << "the sound library's own complaint: " << line;
    EXPECT_EQ(line.find("okey: "), std::string::npos) << line;
  }
}

}  // namespace
