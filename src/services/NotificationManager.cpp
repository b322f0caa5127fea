/*
 * Shows short notices on a sliding banner. IndicatorShow and ErrorMessage build a text in the
 * stored language and pass it to ShowIt, which claims the banner by setting p and starts SlideIn.
 * SlideIn hands over to SlideOut, whose end clears p; a notice arriving in between is dropped, not
 * queued. The slides share currentTime and normalizedValue, which works because they run one after
 * the other.
 */
#include "services/NotificationManager.h"

#include <algorithm>
#include <string>

#include "menus/Language.h"
#include "menus/PrefKeys.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Time.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Text.h"
#include "services/CatchAll.h"

namespace {

// Exactly `from` at 0 and exactly `to` at 1, so a slide ends on its mark at any frame rate.
float Between(float from, float to, float t) { return from * (1.0f - t) + to * t; }

// Frees the banner when the closing slide ends, also when one of its steps fails or it is
// stopped, so later notices are not dropped for good.
struct BannerRelease {
  // Refers to the manager's own flag, so the manager must outlive this object.
  bool& busy;
  ~BannerRelease() { busy = false; }
};

}  // namespace

void NotificationManager::Awake() {
  RegisterSingleton(notificationManager);
  CatchAll([this] {
    p = false;
    if (!notificationPnl->uiRect) throw InvalidOperationException("the notice panel has no layout rectangle");
    // Points at the panel's own rectangle, checked just above, so PlaceAt moves the panel by
    // writing through it.
    rt = &notificationPnl->uiRect;
    startPos = {rt->value().center.x, rt->value().center.y, 0.0f};
    endPos = {0.0f, 300.0f, 0.0f};
  });
}

void NotificationManager::ShowIt(std::string txt) {
  CatchAll([this, &txt] {
    if (p) return;
    // Claimed before the slide starts, so a second call in the same frame is dropped. A notice
    // holds the banner for about 3.6 seconds: 0.3 in, 3 still and 0.3 out.
    p = true;
    notificationTxt->text = txt;
    StartCoroutine(SlideIn());
  });
}

void NotificationManager::IndicatorShow(int player) {
  CatchAll([this, player] {
    // Players count from 1 and the keys from 0, so player 2 reads kSeatName[1]. For other numbers
    // nm keeps its last value.
    if (player >= 1 && player <= 4) nm = Preferences::GetString(PrefKeys::kSeatName[player - 1]);
    tx = nm + (StoredLanguageIsTurkish() ? " Gösterge gösterdi" : " The indicator showed");
    ShowIt(tx);
  });
}

void NotificationManager::ErrorMessage(int p, std::string txt) {
  // Here p is the notice number; it hides the banner flag of the same name, which ShowIt tests
  // later.
  CatchAll([this, p, &txt] {
    bool turkish = StoredLanguageIsTurkish();
    switch (p) {
      case 1:
        tx = turkish ? "Sıra sende değil!" : "It's not your turn!";
        break;
      case 2:
        tx = turkish ? "Önce bir taş al!" : "Take a stone first!";
        break;
      case 3:
        tx = turkish ? "Taş dizimi doğru değil!" : "Stone alignment is not correct!";
        break;
      case 4:
        tx = turkish ? "Extra okey zaten alındı!" : "Extra okey already taken!";
        break;
      case 5:
        tx = turkish ? "En fazla 2 Okey taşın olabilir!" : "You can have up to 2 Okey stones!";
        break;
      case 6:
        tx = turkish ? "Istakanda bulunan bir taşa dokun!" : "Touch a stone in your cue!";
        break;
      case 7:
        tx = turkish ? "Aldığın taş (" + txt + ") sadece onu bırakabilirsin!"
                     : "The stone (" + txt + ") you received is only you can drop it!";
        break;
      case 8:
        tx = turkish ? "Şuanda çifte gidiyorsun!" : "You're going in doubles now!";
        break;
      case 9:
        tx = turkish ? "Şuanda çifte gidiyorsun! Sadece çifte bitebilirsin!"
                     : "You're going in doubles now! You can only end up in double!";
        break;
      case 10:
        tx = turkish ? "Bahis miktarını seçmedin!" : "You did not choose the bet amount!";
        break;
      case 19: {
        // The refund names what it paid: by the time it shows, the stored stake is already 0.
        std::string n = txt.empty() ? std::to_string(Preferences::GetInt(PrefKeys::kReturnTheGold)) : txt;
        tx = turkish ? "Tamamlanmadan çıktığın oyundan sana " + n + " Gold iade edildi."
                     : n + " Gold has been returned to you from the game you left before it was completed.";
        break;
      }
      default:
        // No such notice: nothing to show, and the banner stays free.
        return;
    }
    ShowIt(tx);
  });
}

void NotificationManager::PlaceAt(Vector3 from, Vector3 to) {
  // The last step usually overshoots the travel time, and the clamp puts it exactly on the target.
  float t = std::clamp(normalizedValue, 0.0f, 1.0f);
  rt->value().center = {Between(from.x, to.x, t), Between(from.y, to.y, t)};
}

Coroutine NotificationManager::SlideIn() {
  currentTime = 0.0f;
  // The time is tested before the frame is added, so the last pass goes beyond 0.3. With frames of
  // 0.125 seconds the third pass reaches 0.375, a ratio of 1.25 that PlaceAt clamps to 1.
  while (currentTime <= timeOfTravel) {
    currentTime += Time::deltaTime();
    normalizedValue = currentTime / timeOfTravel;
    PlaceAt(startPos, endPos);
    co_await NextFrame();
  }
  CatchAll([this] { StartCoroutine(SlideOut()); });
}

Coroutine NotificationManager::SlideOut() {
  // Lives in the coroutine's frame, so its destructor runs at the normal end, on an exception and
  // when the frame is destroyed early.
  BannerRelease release{p};
  co_await WaitSeconds(3.0f);
  currentTime = 0.0f;
  while (currentTime <= timeOfTravel) {
    currentTime += Time::deltaTime();
    normalizedValue = currentTime / timeOfTravel;
    PlaceAt(endPos, startPos);
    co_await NextFrame();
  }
  p = false;
}
