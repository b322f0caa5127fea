#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/services/LocalDateTime.h"

// What the game asks about the device. Read from the host once; every fact can be replaced
// in tests.
class DeviceFacts {
 public:
  using Clock = std::function<LocalDateTime()>;
  using DateFormatter = std::function<std::string(const LocalDateTime&)>;
  // Returns nothing when the text is not a date of the culture.
  using DateParser = std::function<std::optional<LocalDateTime>(const std::string&)>;

  DeviceFacts();

  // queries
  // "Turkish" or "English".
  const std::string& SystemLanguage() const { return language; }
  bool SystemLanguageIsTurkish() const { return language == "Turkish"; }
  const std::string& DeviceName() const { return deviceName; }
  const std::string& DeviceModel() const { return deviceModel; }
  bool InternetReachable() const { return reachable(); }
  LocalDateTime Now() const { return clock(); }
  // The culture's default date-and-time text, and its reading back; a text that does not
  // read as a date throws FormatException.
  std::string FormatDateTime(const LocalDateTime& moment) const { return formatDate(moment); }
  LocalDateTime ParseDateTime(const std::string& text) const;
  // The same reading, with nothing for a text that is not a date of the culture.
  std::optional<LocalDateTime> TryParseDateTime(const std::string& text) const { return parseDate(text); }

  // replacing facts
  void SetSystemLanguage(std::string value) { language = std::move(value); }
  void SetDeviceName(std::string value) { deviceName = std::move(value); }
  void SetDeviceModel(std::string value) { deviceModel = std::move(value); }
  void SetReachability(std::function<bool()> value) { reachable = std::move(value); }
  void SetClock(Clock value) { clock = std::move(value); }
  void SetDateText(DateFormatter format, DateParser parse);

  // the host's defaults
  // From a locale name such as "tr_TR.UTF-8": Turkish when it starts with "tr".
  static std::string LanguageFromLocale(const std::string& locale);
  static std::string LocaleFromEnvironment();
  static bool HostHasNetwork();
  static LocalDateTime HostNow();
  // "dd.MM.yyyy HH:mm:ss", the short date and long time of the Turkish culture.
  static std::string DefaultFormat(const LocalDateTime& moment);
  static std::optional<LocalDateTime> DefaultParse(const std::string& text);

 private:
  std::string language;
  std::string deviceName;
  std::string deviceModel;
  std::function<bool()> reachable;
  Clock clock;
  DateFormatter formatDate;
  DateParser parseDate;
};
