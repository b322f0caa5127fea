#pragma once
#include <string>
#include <vector>

#include "platform/services/UrlOpener.h"

// Headless: keeps the addresses instead of opening them.
class RecordingUrlOpener : public UrlOpener {
 public:
  void OpenURL(const std::string& url) override { opened.push_back(url); }
  const std::vector<std::string>& Opened() const { return opened; }

 private:
  std::vector<std::string> opened;
};
