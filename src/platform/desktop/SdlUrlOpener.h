#pragma once
#include <string>

#include "platform/services/UrlOpener.h"

// Hands an address to the desktop's own handler (a browser, a store client).
class SdlUrlOpener : public UrlOpener {
 public:
  void OpenURL(const std::string& url) override;
};
