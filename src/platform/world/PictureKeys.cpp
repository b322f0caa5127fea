/*
 * Builds and recognises the string keys that name pictures. An avatar key is a prefix, a number
 * and an optional blink suffix, and the reader accepts what the two avatar builders produce for
 * indexes below avatarCount.
 */
#include "platform/world/PictureKeys.h"

#include <array>
#include <string_view>

namespace PictureKeys {
namespace {
constexpr std::string_view kAvatarPrefix = "avatar:";
constexpr std::string_view kBlinkSuffix = ":blink";

}  // namespace

bool ReadAvatar(const std::string& key, int& index, bool& blink) {
  if (!key.starts_with(kAvatarPrefix)) return false;
  std::string_view rest(key);
  rest.remove_prefix(kAvatarPrefix.size());
  // The suffix comes off before the digits are read, so "avatar:7:blink" leaves "7". The blink
  // flag may be written even when the key is then refused, while index is written only on success.
  blink = rest.ends_with(kBlinkSuffix);
  if (blink) rest.remove_suffix(kBlinkSuffix.size());
  // At most two digits are read, so the number cannot exceed 99 or overflow.
  if (rest.empty() || rest.size() > 2) return false;
  int read = 0;
  for (char c : rest) {
    if (c < '0' || c > '9') return false;
    read = read * 10 + (c - '0');
  }
  if (read >= avatarCount) return false;
  index = read;
  return true;
}

std::string Avatar(int index) { return std::string(kAvatarPrefix) + std::to_string(index); }

std::string AvatarBlink(int index) { return Avatar(index) + std::string(kBlinkSuffix); }

std::string Stone(const std::string& colour, int number) { return colour + " " + std::to_string(number); }

bool IsPicture(const std::string& key) {
  static constexpr std::array kFixed = {
      starOn,           starOff,   soundOn,  soundOff,   tabSettings,  tabOther, tabSettingsSelected,
      tabOtherSelected, toggleOff, toggleOn, splashLogo, noConnection, giftDay,  giftClaimed,
      giftBonus};
  for (const char* fixed : kFixed)
    if (key == fixed) return true;
  int index = 0;
  bool blink = false;
  return ReadAvatar(key, index, blink);
}
}  // namespace PictureKeys
