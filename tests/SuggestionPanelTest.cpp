/*
 * Opens the share panel and the other-games panel on the table scene and compares their labels and
 * button states with expected values. The language preference is stored before each opening, and
 * the labels are read straight after it with no frame in between, so the opening call itself must
 * write them. The Android tests replace the device's answers with a scripted package manager, so
 * the list of installed packages decides which buttons end up disabled and relabelled. Both
 * fixtures close the bet panel first, so that a test begins with it out of the way.
 */
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "platform/ui/Button.h"

namespace {

using Call = RecordingAndroidBridge::CallKind;

// Index i here and in kAppLabels means the same app: its button object and the label on it. The
// expectations in the Android tests rely on both arrays keeping one order.
const char* const kApps[6] = {"ulvano", "pellora", "quenzo", "ravisk", "sorvane", "tiberly"};
const char* const kAppLabels[6] = {"ulvanoBtnTxt", "pelloraBtnTxt", "quenzoBtnTxt",
                                   "RaviskBtnTxt", "SorvaneBtnTxt", "TiberlyBtnTxt"};

// Android is switched on and the editor mode off together, because the editor does not take the
// Android paths even when the platform flag is set.
HeadlessOptions OnAndroid() {
  HeadlessOptions o = TableOptions(5);
  o.android = true;
  o.editorMode = false;
  return o;
}

// Made-up object handles. The info object of package i gets kFirstInfo + i, so that range has to
// stay clear of the other two handles.
constexpr int kPackageManager = 9001;
constexpr int kInstalledList = 9002;
constexpr int kFirstInfo = 9100;

// The package manager's answers for a device with these packages installed.
RecordingAndroidBridge::Answerer Installed(std::vector<std::string> packages) {
  // The list is captured by copy, since the answerer is called long after the argument is gone.
  // The answers form a chain: package manager, then list, then its size and entries, then each
  // entry's package name. Entry 2 is handed out as handle 9102, and reading packageName on 9102
  // gives packages[2]. A call that matches no branch gets an empty value.
  return [packages](const RecordingAndroidBridge::Record& call) -> AndroidValue {
    // The memory monitor asks through the same bridge on Android, so it needs an answer of its
    // own: memory is not low.
    if (call.kind == Call::Call && call.className == HeadlessDevice::kMemoryMonitor && call.member == "isMemoryLow")
      return false;
    if (call.kind == Call::Call && call.member == "getPackageManager")
      return AndroidObject{kPackageManager, "android.content.pm.PackageManager"};
    if (call.kind == Call::GetStatic && call.member == "GET_META_DATA") return 128;
    if (call.kind == Call::Call && call.member == "getInstalledApplications")
      return AndroidObject{kInstalledList, "java.util.List"};
    if (call.kind == Call::Call && call.target.handle == kInstalledList && call.member == "size")
      return static_cast<int>(packages.size());
    if (call.kind == Call::Call && call.target.handle == kInstalledList && call.member == "get")
      return AndroidObject{kFirstInfo + std::get<int>(call.args.at(0)), "android.content.pm.ApplicationInfo"};
    if (call.kind == Call::GetField && call.member == "packageName")
      return packages.at(static_cast<std::size_t>(call.target.handle - kFirstInfo));
    return {};
  };
}

}  // namespace

class SuggestionPanelTest : public PanelFixture {
 protected:
  // The bet panel comes up with the scene. Each wait of 0.3 s lets a panel's scaling play before
  // the next step.
  void SetUp() override {
    Load();
    app.RunFor(0.3f);
    pc().CloseBetPnl();
    app.RunFor(0.3f);
  }
  bool Enabled(const char* app_) { return app.Find(app_)->GetComponent<Button>()->interactable; }
};

TEST_F(SuggestionPanelTest, TheSharePanelsTextsInBothLanguages) {
  struct Case {
    const char* language;
    const char* message;
    const char* share;
  };
  for (Case c : {Case{"Turkish", "Oyunu paylaş arkadaşların ilk senden duysun!", "Paylaş"},
                 Case{"English", "Share the game, let your friends hear from you first!", "Share"}}) {
    SCOPED_TRACE(c.language);
    Preferences::SetString(PrefKeys::kLanguage, c.language);
    // A marker text: if opening the panel wrote this label too, the marker would be gone in the
    // check below.
    pc().giveUsRatePnlBtnTxt1->text = "kept";
    pc().OpenGiveUsRatePnl();
    EXPECT_TRUE(pc().openPnl);
    EXPECT_EQ(TextOf("giveUsRatePnlTxt"), c.message);
    EXPECT_EQ(TextOf("giveUsRatePnlBtnTxt"), c.share);
    EXPECT_EQ(TextOf("giveUsRatePnlBtnTxt1"), "kept") << "the second label is never written";
    app.RunFor(0.3f);
    pc().CloseGiveUsRatePnl();
    app.RunFor(0.3f);
  }
}

TEST_F(SuggestionPanelTest, TheOtherGamesPanelsTextsInBothLanguages) {
  struct Case {
    const char* language;
    const char* question;
    const char* store;
    const char* later;
    const char* never;
  };
  for (Case c : {Case{"Turkish", "Diğer oyunlarımızı denedinizmi?", "Google play'e git", "Daha Sonra", "Tekrar sorma"},
                 Case{"English", "Have you tried our other games?", "Go to Google play", "Later", "Never ask"}}) {
    SCOPED_TRACE(c.language);
    Preferences::SetString(PrefKeys::kLanguage, c.language);
    pc().OpenOtherOurGamesPnl();
    EXPECT_TRUE(pc().openPnl);
    EXPECT_EQ(TextOf("otherOurGamesPnlTxt"), c.question);
    for (const char* label : kAppLabels) EXPECT_EQ(TextOf(label), c.store) << label;
    EXPECT_EQ(TextOf("suggestionLaterTxt"), c.later);
    EXPECT_EQ(TextOf("suggestionNeverTxt"), c.never);
    for (const char* a : kApps) EXPECT_TRUE(Enabled(a)) << a << ": nothing is marked off Android";
    app.RunFor(0.3f);
    pc().CloseOtherOurGamesPnl();
    app.RunFor(0.3f);
  }
}

// Stands apart from PanelFixture because the app has to be constructed with the Android options;
// the scene and the closed bet panel are then set up by hand.
class SuggestionPanelAndroidTest : public ::testing::Test {
 protected:
  SuggestionPanelAndroidTest() : app(OnAndroid()) {}
  void SetUp() override {
    app.LoadScene(2);
    app.RunFor(0.3f);
    PanelControl::panelControl->CloseBetPnl();
    app.RunFor(0.3f);
  }
  void TearDown() override {
    for (const auto& e : app.Errors()) ADD_FAILURE() << "caught failure: " << e;
    EXPECT_EQ(app.engine().failure, "") << "a failure the catch-all reported on the device";
  }
  bool Enabled(const char* name) { return app.Find(name)->GetComponent<Button>()->interactable; }
  std::string TextOf(const char* name) { return app.Find(name)->GetComponent<Text>()->text; }

  HeadlessApp app;
};

TEST_F(SuggestionPanelAndroidTest, InstalledAppsAreMarkedByTheirExactPackage) {
  // The first app's identifier begins every other's; only an equal one marks it.
  app.Device().Bridge().SetAnswerer(
      Installed({"com.example.mail", "com.tarvenplay.quenzo", "com.tarvenplay.pellora.beta", "com.tarvenplay.ravis",
                 "com.tarvenplay.sorvane2", "com.tarvenplay.tiberly"}));
  Preferences::SetString(PrefKeys::kLanguage, "English");
  PanelControl::panelControl->OpenOtherOurGamesPnl();
  // Indices 2 and 5 are the two exact matches. The near misses are an identifier with an added
  // suffix, one cut short by a letter and one with an added digit; a prefix or substring
  // comparison would mark some of these wrongly.
  const bool marked[6] = {false, false, true, false, false, true};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Enabled(kApps[i]), !marked[i]) << kApps[i];
    EXPECT_EQ(TextOf(kAppLabels[i]), marked[i] ? "Loaded" : "Go to Google play") << kApps[i];
  }
  // Six packages give six reads. Reading the names again for each of the six apps would give up to
  // 36.
  EXPECT_EQ(app.Device().Bridge().Count(Call::GetField, "android.content.pm.ApplicationInfo", "packageName"), 6)
      << "every installed package read once";
}

TEST_F(SuggestionPanelAndroidTest, AllSixInstalledShowSixDisabledButtonsThatStaySoAtTheNextOpening) {
  app.Device().Bridge().SetAnswerer(
      Installed({"com.tarvenplay", "com.tarvenplay.pellora", "com.tarvenplay.quenzo", "com.tarvenplay.ravisk",
                 "com.tarvenplay.sorvane", "com.tarvenplay.tiberly"}));
  Preferences::SetString(PrefKeys::kLanguage, "Turkish");
  PanelControl::panelControl->OpenOtherOurGamesPnl();
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(Enabled(kApps[i])) << kApps[i];
    EXPECT_EQ(TextOf(kAppLabels[i]), "Yüklü") << kApps[i];
  }
  EXPECT_EQ(app.Device().Bridge().Count(Call::Call, "android.content.pm.PackageManager", "getInstalledApplications"),
            1);

  // Uninstalled meanwhile: the label is written anew, the button is not enabled again.
  app.RunFor(0.3f);
  PanelControl::panelControl->CloseOtherOurGamesPnl();
  app.RunFor(0.3f);
  // Swapping the answerer empties the device's package list while the scene stays loaded, so the
  // buttons still carry their state from the first opening.
  app.Device().Bridge().SetAnswerer(Installed({}));
  PanelControl::panelControl->OpenOtherOurGamesPnl();
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(Enabled(kApps[i])) << kApps[i] << " stays disabled";
    EXPECT_EQ(TextOf(kAppLabels[i]), "Google play'e git") << kApps[i];
  }
}
