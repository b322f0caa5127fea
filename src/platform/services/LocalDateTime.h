#pragma once
#include <compare>
#include <cstdint>

// A moment on the device's local clock, as the calendar shows it: from 0001-01-01 00:00:00 to
// 9999-12-31 23:59:59. The operations that make a moment throw ArgumentOutOfRangeException for
// one outside that range.
struct LocalDateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int tenThousandths = 0;  // of a second, 0 to 9999

  auto operator<=>(const LocalDateTime&) const = default;

  bool IsValid() const;
  // Whole seconds since 1970-01-01 00:00 on the same local clock; no time zone is involved.
  std::int64_t SecondsSinceEpoch() const;
  static LocalDateTime FromSecondsSinceEpoch(std::int64_t seconds, int tenThousandths = 0);
  LocalDateTime AddSeconds(std::int64_t seconds) const;
  LocalDateTime AddDays(int days) const { return AddSeconds(std::int64_t{days} * 86400); }
};
