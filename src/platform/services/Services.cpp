/*
 * Builds the device services over one data folder and hands them out by reference, through getters
 * that throw when a slot is empty. The folder is prepared first, because the stores open their
 * files inside it. Frame, scene and quit events are passed on to the services that queue work. One
 * static pointer names the current set without owning it, so whoever installs a set must replace
 * or clear the pointer before that set is destroyed.
 */
#include "platform/services/Services.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Exceptions.h"
#include "platform/services/Advertising.h"
#include "platform/services/Analytics.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/ConsentForm.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/LoggedUrlOpener.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/ReviewService.h"
#include "platform/services/Settings.h"
#include "platform/services/cloud/CloudDatabase.h"

namespace {
// The longest OnQuit waits for the cloud queue. The store's destructor drains once more with a
// bound of its own, so a stuck queue can hold up shutdown for both.
constexpr std::chrono::milliseconds kQuitDrainBound{2000};

// Each missing folder on the way is made 0700; folders that exist keep their mode.
std::filesystem::path Prepared(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> missing;
  // Collects the missing folders deepest first: with only /home/u present, /home/u/.local/share
  // gives share, then .local.
  for (auto at = dir; !at.empty() && !std::filesystem::exists(at); at = at.parent_path()) {
    missing.push_back(at);
    // The root is its own parent, so the walk up would not end there by itself; a relative path
    // ends at the empty path instead.
    if (at == at.parent_path()) break;
  }
  // Goes backwards to make the outermost folder first, since mkdir makes a single level. EEXIST is
  // accepted because another process may have made the folder in the meantime.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it)
    if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST)
      throw InvalidOperationException("cannot create the data folder " + it->string() + ": " + std::strerror(errno));
  // A plain file at this path counts as existing above, so it is refused here.
  if (!std::filesystem::is_directory(dir))
    throw InvalidOperationException("the data folder " + dir.string() + " is not a folder");
  return dir;
}

void LogErrorTokenState(const Settings& settings) {
  if (auto problem = settings.ErrorTokenProblem()) Debug::Log("error records are off: " + *problem);
}

std::filesystem::path HomeFromPasswordDatabase() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system names no limit; 16384 bytes are used then.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  int rc = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
  // A user without an entry gives rc 0 and a null result, so both are tested.
  if (rc != 0 || !found || !found->pw_dir || !*found->pw_dir)
    throw InvalidOperationException(
        "no home folder: HOME and XDG_DATA_HOME are unset and the password database has none for user " +
        std::to_string(::getuid()));
  // pw_dir points into the local buffer; the returned path takes its own copy before the buffer
  // goes.
  return found->pw_dir;
}
}  // namespace

// Members are built in the order the header declares them, not the order written here, so dataDir
// must stay declared ahead of the services that use it.
Services::Services(const std::filesystem::path& dataDir_)
    : dataDir(Prepared(dataDir_)),
      preferences(std::make_unique<PreferencesStore>(dataDir / "prefs.sqlite")),
      cloud(std::make_unique<CloudDatabase>(dataDir / "cloud.sqlite")),
      deviceFacts(std::make_unique<DeviceFacts>()),
      settings(std::make_unique<Settings>(Settings::Load(dataDir / "settings.conf"))),
      analytics(std::make_unique<Analytics>(dataDir / "analytics.sqlite")),
      advertising(std::make_unique<Advertising>()),
      consentForm(std::make_unique<ConsentForm>()),
      reviewService(std::make_unique<ReviewService>()),
      urlOpener(std::make_unique<LoggedUrlOpener>()),
      androidBridge(std::make_unique<AndroidBridge>()) {
  LogErrorTokenState(*settings);
}

// Defined here because deleting the services needs their full types, which the header only
// forward-declares.
Services::~Services() = default;

Services* Services::current = nullptr;

Services& Services::Current() {
  if (!current) throw InvalidOperationException("no services installed");
  return *current;
}

// Null uninstalls the set, after which Current throws.
void Services::SetCurrent(Services* value) { current = value; }

std::filesystem::path Services::DefaultDataDir() {
  // A relative XDG folder is ignored, as the base-directory rules ask.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "okey";
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset.
  std::filesystem::path homeDir = home && *home ? std::filesystem::path(home) : HomeFromPasswordDatabase();
  return homeDir / ".local" / "share" / "okey";
}

// A setter can empty a slot with null, hence the tests. A service that gains a completion queue
// needs a line both here and in OnSceneUnloaded.
void Services::OnFrame() {
  if (cloud) cloud->DeliverCompletions();
  if (consentForm) consentForm->Completions().Deliver("consent completion");
  if (reviewService) reviewService->Completions().Deliver("review completion");
}

void Services::OnSceneUnloaded() {
  if (cloud) cloud->DropSceneCompletions();
  if (consentForm) consentForm->Completions().DropSceneBound();
  if (reviewService) reviewService->Completions().DropSceneBound();
}

bool Services::OnQuit() {
  if (!cloud || cloud->Drain(kQuitDrainBound)) return true;
  // Counted after the wait has ended, so the worker may have finished some requests since.
  Debug::LogError("cloud store: " + std::to_string(cloud->PendingRequests()) + " requests still pending after " +
                  std::to_string(kQuitDrainBound.count()) + " ms wait at quit");
  return false;
}

namespace {
// The getters are const yet give a mutable service, since a const unique_ptr does not make its
// target const. After SetCloud(nullptr), GetCloud throws "service not installed: CloudDatabase".
template <class T>
T& Require(const std::unique_ptr<T>& service, const char* name) {
  if (!service) throw InvalidOperationException(std::string("service not installed: ") + name);
  return *service;
}
}  // namespace

PreferencesStore& Services::GetPreferences() const { return Require(preferences, "PreferencesStore"); }
CloudDatabase& Services::GetCloud() const { return Require(cloud, "CloudDatabase"); }
DeviceFacts& Services::GetDeviceFacts() const { return Require(deviceFacts, "DeviceFacts"); }
Settings& Services::GetSettings() const { return Require(settings, "Settings"); }
Analytics& Services::GetAnalytics() const { return Require(analytics, "Analytics"); }
Advertising& Services::GetAdvertising() const { return Require(advertising, "Advertising"); }
ConsentForm& Services::GetConsentForm() const { return Require(consentForm, "ConsentForm"); }
ReviewService& Services::GetReviewService() const { return Require(reviewService, "ReviewService"); }
UrlOpener& Services::GetUrlOpener() const { return Require(urlOpener, "UrlOpener"); }
AndroidBridge& Services::GetAndroidBridge() const { return Require(androidBridge, "AndroidBridge"); }

// As with each setter here, the former service is destroyed at once, so references taken from its
// getter must not be used afterwards.
void Services::SetPreferences(std::unique_ptr<PreferencesStore> value) { preferences = std::move(value); }
// Destroying the former store drains its queue and joins its worker, which can block the calling
// thread.
void Services::SetCloud(std::unique_ptr<CloudDatabase> value) { cloud = std::move(value); }
void Services::SetDeviceFacts(std::unique_ptr<DeviceFacts> value) { deviceFacts = std::move(value); }
// The error-token state is logged by the constructor only, not again for settings put in here.
void Services::SetSettings(std::unique_ptr<Settings> value) { settings = std::move(value); }
void Services::SetAnalytics(std::unique_ptr<Analytics> value) { analytics = std::move(value); }
void Services::SetAdvertising(std::unique_ptr<Advertising> value) { advertising = std::move(value); }
void Services::SetConsentForm(std::unique_ptr<ConsentForm> value) { consentForm = std::move(value); }
void Services::SetReviewService(std::unique_ptr<ReviewService> value) { reviewService = std::move(value); }
void Services::SetUrlOpener(std::unique_ptr<UrlOpener> value) { urlOpener = std::move(value); }
void Services::SetAndroidBridge(std::unique_ptr<AndroidBridge> value) { androidBridge = std::move(value); }
