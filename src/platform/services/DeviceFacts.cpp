/*
 * Supplies the host's answers about the device and the default date text. The constructor stores
 * language, name and model as values, but reachability, clock, formatter and parser as functions,
 * so these four run anew at each query. DefaultParse reads what DefaultFormat writes, using two
 * small readers that share one position in the text.
 */
#include "platform/services/DeviceFacts.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "platform/core/Exceptions.h"

namespace {

std::string HostName() {
  char name[256] = {};
  // The buffer starts zeroed and its last byte is withheld from gethostname, so the name is
  // terminated even when it is cut.
  if (gethostname(name, sizeof name - 1) != 0) return "localhost";
  return name;
}

std::string HostModel() {
  std::ifstream product("/sys/class/dmi/id/product_name");
  std::string model;
  // A missing, unreadable or empty product name falls through to the machine type that uname
  // reports.
  if (product && std::getline(product, model) && !model.empty()) return model;
  utsname host{};
  if (uname(&host) == 0) return host.machine;
  return "unknown";
}

// Reads 1 to maxDigits digits at text[at]; moves at past them.
bool ReadNumber(const std::string& text, std::size_t& at, int maxDigits, int& out) {
  int digits = 0;
  out = 0;
  // The digit limit also keeps out from overflowing: callers ask for at most 4 digits. Reading
  // stops at the limit, so a fifth digit is left for the next reader to refuse.
  while (at < text.size() && digits < maxDigits && text[at] >= '0' && text[at] <= '9') {
    out = out * 10 + (text[at++] - '0');
    ++digits;
  }
  return digits > 0;
}

// Moves at forward only on a match, so a failed read leaves the position where it was.
bool ReadChar(const std::string& text, std::size_t& at, char expected) {
  if (at >= text.size() || text[at] != expected) return false;
  ++at;
  return true;
}

}  // namespace

DeviceFacts::DeviceFacts()
    : language(LanguageFromLocale(LocaleFromEnvironment())),
      deviceName(HostName()),
      deviceModel(HostModel()),
      reachable(&DeviceFacts::HostHasNetwork),
      clock(&DeviceFacts::HostNow),
      formatDate(&DeviceFacts::DefaultFormat),
      parseDate(&DeviceFacts::DefaultParse) {}

LocalDateTime DeviceFacts::ParseDateTime(const std::string& text) const {
  auto moment = parseDate(text);
  if (!moment) throw FormatException("\"" + text + "\" is not a date and time");
  return *moment;
}

void DeviceFacts::SetDateText(DateFormatter format, DateParser parse) {
  // Both functions are replaced together, since the parser has to understand the text that the
  // formatter produces.
  formatDate = std::move(format);
  parseDate = std::move(parse);
}

std::string DeviceFacts::LanguageFromLocale(const std::string& locale) {
  // rfind with position 0 tests the start of the string alone; an empty locale therefore gives
  // English.
  return locale.rfind("tr", 0) == 0 ? "Turkish" : "English";
}

std::string DeviceFacts::LocaleFromEnvironment() {
  // The order in which the C library itself picks the language of messages.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return "";
}

bool DeviceFacts::HostHasNetwork() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
    // An interface may have no address, and its family can't be read then.
    if (!entry->ifa_addr) continue;
    int family = entry->ifa_addr->sa_family;
    unsigned flags = entry->ifa_flags;
    // Loopback is excluded because it is up even on a host with no network. One running IPv4 or
    // IPv6 interface is enough; no remote host is contacted.
    found = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
            !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return found;
}

LocalDateTime DeviceFacts::HostNow() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
  // to_time_t may round; keep the fraction within the second.
  if (sinceSecond < std::chrono::system_clock::duration::zero()) {
    // If the time was 10.7 s and rounded to 11, the difference is -0.3 s; this turns it into
    // second 10 and 0.7 s.
    --seconds;
    sinceSecond += std::chrono::seconds(1);
  }
  std::tm local{};
  localtime_r(&seconds, &local);
  LocalDateTime moment;
  moment.year = local.tm_year + 1900;
  moment.month = local.tm_mon + 1;
  moment.day = local.tm_mday;
  moment.hour = local.tm_hour;
  moment.minute = local.tm_min;
  // A leap second can be reported as 60, which IsValid refuses, so it is held at 59.
  moment.second = local.tm_sec == 60 ? 59 : local.tm_sec;
  // Microseconds divided by 100 give ten-thousandths: 123456 becomes 1234, cut rather than
  // rounded.
  moment.tenThousandths =
      static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(sinceSecond).count() / 100 % 10000);
  return moment;
}

std::string DeviceFacts::DefaultFormat(const LocalDateTime& m) {
  char text[32];
  // The fraction of a second is not written, so a moment read back from this text has
  // tenThousandths 0.
  std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", m.day, m.month, m.year, m.hour, m.minute, m.second);
  return text;
}

std::optional<LocalDateTime> DeviceFacts::DefaultParse(const std::string& text) {
  LocalDateTime m;
  std::size_t at = 0;
  // The chain stops at the first part that doesn't fit. Leading zeros are optional: "5.3.2024
  // 7:05:09" reads like "05.03.2024 07:05:09".
  bool read = ReadNumber(text, at, 2, m.day) && ReadChar(text, at, '.') && ReadNumber(text, at, 2, m.month) &&
              ReadChar(text, at, '.') && ReadNumber(text, at, 4, m.year) && ReadChar(text, at, ' ') &&
              ReadNumber(text, at, 2, m.hour) && ReadChar(text, at, ':') && ReadNumber(text, at, 2, m.minute) &&
              ReadChar(text, at, ':') && ReadNumber(text, at, 2, m.second);
  // Text left over after the seconds is refused, and so is a well-formed but impossible date such
  // as 31.02.2024.
  if (!read || at != text.size() || !m.IsValid()) return std::nullopt;
  return m;
}
