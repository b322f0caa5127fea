#pragma once
#include <string>

#include "platform/services/UrlOpener.h"

// Where no backend can hand an address to the system: the address goes to the log.
class LoggedUrlOpener : public UrlOpener {
 public:
  void OpenURL(const std::string& url) override;
};
