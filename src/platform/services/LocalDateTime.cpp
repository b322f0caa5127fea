/*
 * Converts between calendar fields and a count of seconds since 1970, using the chrono calendar
 * for the days and plain arithmetic for the time of day. AddSeconds goes through that count and
 * back, which carries over days, months and leap years; the fraction of a second is kept apart and
 * passed through unchanged.
 */
#include "platform/services/LocalDateTime.h"

#include <chrono>
#include <string>

#include "platform/core/Exceptions.h"

namespace {
constexpr std::int64_t kSecondsPerDay = 86400;
// 0001-01-01 00:00:00 and 9999-12-31 23:59:59, in seconds since 1970.
constexpr std::int64_t kFirstSecond = -62135596800;
constexpr std::int64_t kLastSecond = 253402300799;

// Rounds towards negative infinity, where the language's division rounds towards zero: -1 / 86400
// is 0, but this gives -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

bool LocalDateTime::IsValid() const {
  auto date = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
              std::chrono::day{static_cast<unsigned>(day)};
  // date.ok() knows the month lengths and leap years: 29 February passes for 2024 and fails for
  // 2023.
  return month >= 1 && day >= 1 && date.ok() && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 &&
         second < 60 && tenThousandths >= 0 && tenThousandths < 10000;
}

std::int64_t LocalDateTime::SecondsSinceEpoch() const {
  std::chrono::sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                             std::chrono::day{static_cast<unsigned>(day)}};
  // The day count is widened to 64 bits before multiplying, as int would overflow for dates from
  // 2038 on. 1970-01-02 01:00:00 gives 86400 + 3600 = 90000.
  return std::int64_t{date.time_since_epoch().count()} * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::FromSecondsSinceEpoch(std::int64_t seconds, int tenThousandths) {
  using namespace std::chrono;
  if (seconds < kFirstSecond || seconds > kLastSecond)
    throw ArgumentOutOfRangeException(std::to_string(seconds) + " s since 1970 lies outside the calendar");
  std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
  // Flooring keeps this within 0 to 86399 before 1970 too: -1 s is day -1 with rest 86399, which
  // is 1969-12-31 23:59:59.
  std::int64_t rest = seconds - days * kSecondsPerDay;
  year_month_day date{sys_days{std::chrono::days{days}}};
  LocalDateTime moment;
  moment.year = static_cast<int>(date.year());
  moment.month = static_cast<int>(static_cast<unsigned>(date.month()));
  moment.day = static_cast<int>(static_cast<unsigned>(date.day()));
  moment.hour = static_cast<int>(rest / 3600);
  moment.minute = static_cast<int>(rest / 60 % 60);
  moment.second = static_cast<int>(rest % 60);
  moment.tenThousandths = tenThousandths;
  return moment;
}

LocalDateTime LocalDateTime::AddSeconds(std::int64_t seconds) const {
  const std::int64_t from = SecondsSinceEpoch();
  // Tested before the sum, which could overflow.
  if (seconds > kLastSecond - from || seconds < kFirstSecond - from)
    throw ArgumentOutOfRangeException("adding " + std::to_string(seconds) + " s leaves the calendar");
  return FromSecondsSinceEpoch(from + seconds, tenThousandths);
}
