#pragma once
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class Text;

// The notice banner: one short text at a time slides in, stays 3 s and slides back out.
class NotificationManager : public Component {
 public:
  static inline Ref<NotificationManager> notificationManager;

  Ref<GameObject> notificationPnl;
  Ref<Text> notificationTxt;

  void Awake() override;

  void ShowIt(std::string txt);
  void IndicatorShow(int player);
  void ErrorMessage(int p, std::string txt);

 private:
  Coroutine SlideIn();
  Coroutine SlideOut();
  void PlaceAt(Vector3 from, Vector3 to);

  Ref<std::optional<UIRect>> rt;
  float timeOfTravel = 0.3f;
  float currentTime = 0.0f;
  float normalizedValue = 0.0f;
  std::string tx;
  std::string nm;
  Vector3 endPos{0.0f, 300.0f, 0.0f};
  Vector3 startPos;
  bool p = false;
};
