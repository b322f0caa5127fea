/*
 * Builds the start-up screen and hands its panels, texts and buttons to one FirebaseDeviceControl
 * component. StartupBuilder wraps the shared makers so that each call needs only a name, a parent
 * and a place. The button handlers lead back into the same component. The service components are
 * added last, when it already holds its panels and texts.
 */
#include <string>

#include "menus/Language.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/PictureKeys.h"
#include "scenes/SceneObjects.h"
#include "scenes/StartupScenes.h"
#include "services/CheckInternetConnection.h"
#include "services/FirebasaAnalyticsManager.h"
#include "services/FirebaseDeviceControl.h"
#include "services/MultiThreadControl.h"
#include "services/UmpManager.h"

namespace {

using namespace SceneLooks;

const Vector2 kPanelSize{1100.0f, 600.0f};
const Vector2 kButtonSize{420.0f, 110.0f};

// Lives only while BuildStartupScene runs; it refers to the scene and doesn't own it, so no
// handler may keep the builder.
struct StartupBuilder {
  Scene& scene;
  bool turkish;

  Ref<GameObject> UI(const std::string& name, Ref<GameObject> parent, Vector2 center, Vector2 size) {
    return MakeUI(scene, name, parent, center, size);
  }
  Ref<GameObject> Picture(const std::string& name, Ref<GameObject> parent, Vector2 center, Vector2 size, Color colour,
                          const std::string& picture = "") {
    auto o = UI(name, parent, center, size);
    auto image = o->AddComponent<Image>();
    image->color = colour;
    // Without a picture name the image gets no sprite and is just an area of its colour, as the
    // panels and buttons are.
    if (!picture.empty()) image->sprite = scene.CreateSprite(picture);
    return o;
  }
  Ref<Text> Label(const std::string& name, Ref<GameObject> parent, Vector2 center, Vector2 size,
                  const std::string& text = "") {
    return MakeLabel(scene, name, parent, center, size, text);
  }
  // Each button is made at kButtonSize; a caller that wants another size changes the rectangle
  // afterwards. The caption's Text is handed out through label for callers that fill it in later.
  Ref<GameObject> ButtonWith(const std::string& name, Ref<GameObject> parent, Vector2 center,
                             const std::string& caption, std::function<void()> onClick, Ref<Text>* label = nullptr) {
    auto o = Picture(name, parent, center, kButtonSize, kButtonColour);
    o->AddComponent<Button>()->onClick = std::move(onClick);
    auto text = Label(name + "Txt", o, {0.0f, 0.0f}, kButtonSize, caption);
    if (label) *label = text;
    return o;
  }
  std::string Tr(const char* turkish_, const char* english) const { return turkish ? turkish_ : english; }
};

}  // namespace

// The checks' screen: the loading panel with its busy indicator, message and try-again
// controls, a spare panel and the force-update panel. The checks component comes first, so
// it is set up before the consent flow can start it.
void BuildStartupScene(Scene& scene) {
  StartupBuilder b{scene, SystemLanguageIsTurkish()};
  auto checks = scene.CreateObject("FirebaseDeviceControl")->AddComponent<FirebaseDeviceControl>();

  // Same size and colour as the loading panel, so the screen keeps its backdrop when that panel is
  // hidden.
  b.Picture("background", nullptr, {0.0f, 0.0f}, kCanvasSize, kBackColour);

  auto loading = b.Picture("loadingPnl", nullptr, {0.0f, 0.0f}, kCanvasSize, kBackColour);
  checks->loadingPnl = loading;
  checks->spinner1 =
      b.Picture("spinner1", loading, {0.0f, 80.0f}, {140.0f, 140.0f}, Color::White(), PictureKeys::splashLogo);
  checks->internetImg =
      b.Picture("internetImg", loading, {0.0f, 80.0f}, {200.0f, 200.0f}, Color::White(), PictureKeys::noConnection);
  // The picture shares the spinner's centre, so it starts hidden and the spinner shows alone.
  checks->internetImg->SetActive(false);
  checks->loadingPnlTxt = b.Label("loadingPnlTxt", loading, {0.0f, -80.0f}, {1400.0f, 90.0f});
  // The handlers copy the reference to the checks component, since this function's locals are gone
  // by the time a button is pressed.
  checks->tryAgainBtn = b.ButtonWith("tryAgainBtn", loading, {0.0f, -230.0f}, b.Tr("Tekrar dene", "Try again"),
                                     [checks] { checks->TryAgainBtnClick(); });
  checks->tryAgainBtn->SetActive(false);
  // Same place and caption as tryAgainBtn but another handler. The two cover each other, so at
  // most one should show at a time; both start hidden.
  checks->tryAgainBtn1 = b.ButtonWith("tryAgainBtn1", loading, {0.0f, -230.0f}, b.Tr("Tekrar dene", "Try again"),
                                      [checks] { checks->TryAgainBtnClick1(); });
  checks->tryAgainBtn1->SetActive(false);

  auto sorry = b.Picture("sorryPnl", nullptr, {0.0f, 0.0f}, kPanelSize, kPanelColour);
  b.Label("sorryPnlTxt", sorry, {0.0f, 0.0f}, {1000.0f, 200.0f}, b.Tr("Üzgünüz!", "Sorry!"));
  sorry->SetActive(false);
  checks->sorryPnl = sorry;

  auto update = b.Picture("forceUpdatePnl", nullptr, {0.0f, 0.0f}, kPanelSize, kPanelColour);
  checks->forceUpdateTxt = b.Label("forceUpdateTxt", update, {0.0f, 90.0f}, {1000.0f, 300.0f});
  checks->forceUpdateTxt->fontSize = 32.0f;
  b.ButtonWith(
      "goToGooglePlayBtn", update, {0.0f, -190.0f}, "", [checks] { checks->UpdateTheGameBtnClick(); },
      &checks->goToGooglePlayBtnTxt);
  // With the panel at 1100 by 600 the centre comes to (500, 250).
  auto close = b.ButtonWith("closeAppBtn", update, {kPanelSize.x * 0.5f - 50.0f, kPanelSize.y * 0.5f - 50.0f}, "X",
                            [checks] { checks->CloseApp(); });
  // Shrinks the button from 420 by 110, which would stick out of the panel's corner. At 70 by 70
  // it spans 465 to 535 across and 215 to 285 up, 15 units inside both edges.
  close->uiRect->size = {70.0f, 70.0f};
  update->SetActive(false);
  checks->forceUpdatePnl = update;

  scene.CreateObject("UmpManager")->AddComponent<UmpManager>();
  scene.CreateObject("FirebasaAnalyticsManager")->AddComponent<FirebasaAnalyticsManager>();
  scene.CreateObject("CheckInternetConnection")->AddComponent<CheckInternetConnection>();
  scene.CreateObject("MultiThreadControl")->AddComponent<MultiThreadControl>();
}
