/*
 * Fills the table's fixed labels from one list that holds each label with its Turkish and English
 * text. Awake calls SetIt, which passes the whole list to WriteInStoredLanguage, so no language is
 * chosen here.
 */
#include "menus/TextLanguage.h"

#include "menus/Language.h"
#include "menus/PrefKeys.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Text.h"
#include "services/CatchAll.h"

void TextLanguage::Awake() {
  // The CatchAll is here and not in SetIt, so a direct call to SetIt runs without it.
  CatchAll([&] { SetIt(); });
}

void TextLanguage::SetIt() {
  // The order in a row matters: label, Turkish, English. A new label needs a field in the header
  // and a row here.
  WriteInStoredLanguage({
      {settingsBtnTxt, "Ayarlar", "Settings"},
      {namesBtnTxt, "İsimler", "Names"},
      {rulesBtnTxt, "Kurallar", "Rules"},
      {howPlayBtnTxt, "Nasıl oynanır", "How to play"},
      {statisticsBtnTxt, "İstatistikler", "Statistics"},
      {pauseTxt, "Cihazda yeterli RAM olmadığından dolayı Oyun durduruldu!",
       "Game stopped because there is not enough RAM in the device!"},
      {pauseTxt1, "Extra okey ile değiştirmek istediğin taşın üzerine dokun",
       "Tap on the stone you want to change with extra okey"},
      {pauseTxt2, "Devam etmeden önce cihazınızdaki açık uygulamaları kapatarak bellekte yer açın.",
       "Free up memory by closing any open apps on your device before continuing."},
      {playBtnTxt, "Yeniden dene", "Try again"},
      {stonesAreGoneTxt, "Masadaki taşlar bitti!", "Stones are gone!"},
      {reDistributionBtnTxt, "Taşları tekrar dağıt", "Redistribute the stones"},
      {newAGameBtnTxt, "Yeni el dağıt", "Distribute new hands"},
      {settingSaweBtnTxt, "Kaydet", "Save"},
      {namesSaweBtnTxt, "Kaydet", "Save"},
      {finishContinueBtnTxt, "Devam", "Continue"},
      {finishNewAGameBtnTxt, "Yeni oyun", "New game"},
      {betPnlPlayBtnTxt, "Oyna", "Play"},
  });
}
