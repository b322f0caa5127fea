#include "menus/TextLanguage.h"

#include "menus/Language.h"
#include "menus/PrefKeys.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Text.h"
#include "services/CatchAll.h"

void TextLanguage::Awake() {
  CatchAll([&] { SetIt(); });
}

void TextLanguage::SetIt() {
  if (StoredLanguageIsTurkish()) {
    settingsBtnTxt->text = "Ayarlar";
    namesBtnTxt->text = "İsimler";
    rulesBtnTxt->text = "Kurallar";
    howPlayBtnTxt->text = "Nasıl oynanır";
    statisticsBtnTxt->text = "İstatistikler";
    pauseTxt->text = "Cihazda yeterli RAM olmadığından dolayı Oyun durduruldu!";
    pauseTxt1->text = "Extra okey ile değiştirmek istediğin taşın üzerine dokun";
    pauseTxt2->text = "Devam etmeden önce cihazınızdaki açık uygulamaları kapatarak bellekte yer açın.";
    playBtnTxt->text = "Yeniden dene";
    stonesAreGoneTxt->text = "Masadaki taşlar bitti!";
    reDistributionBtnTxt->text = "Taşları tekrar dağıt";
    newAGameBtnTxt->text = "Yeni el dağıt";
    settingSaweBtnTxt->text = "Kaydet";
    namesSaweBtnTxt->text = "Kaydet";
    finishContinueBtnTxt->text = "Devam";
    finishNewAGameBtnTxt->text = "Yeni oyun";
    betPnlPlayBtnTxt->text = "Oyna";
  } else {
    settingsBtnTxt->text = "Settings";
    namesBtnTxt->text = "Names";
    rulesBtnTxt->text = "Rules";
    howPlayBtnTxt->text = "How to play";
    statisticsBtnTxt->text = "Statistics";
    pauseTxt->text = "Game stopped because there is not enough RAM in the device!";
    pauseTxt1->text = "Tap on the stone you want to change with extra okey";
    pauseTxt2->text = "Free up memory by closing any open apps on your device before continuing.";
    playBtnTxt->text = "Try again";
    stonesAreGoneTxt->text = "Stones are gone!";
    reDistributionBtnTxt->text = "Redistribute the stones";
    newAGameBtnTxt->text = "Distribute new hands";
    settingSaweBtnTxt->text = "Save";
    namesSaweBtnTxt->text = "Save";
    finishContinueBtnTxt->text = "Continue";
    finishNewAGameBtnTxt->text = "New game";
    betPnlPlayBtnTxt->text = "Play";
  }
}
