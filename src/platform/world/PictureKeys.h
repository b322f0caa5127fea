#pragma once
#include <string>

// The picture keys the desktop paints, for scene builders to give sprites, images and
// materials. A key names what is drawn; a sprite's name stays the game's data.
namespace PictureKeys {
// Avatars 0 .. avatarCount - 1; each has a second frame with its eyes shut, for a blink cycle.
inline constexpr int avatarCount = 16;
std::string Avatar(int index);
std::string AvatarBlink(int index);

// A stone face at any size, the result panel's small ones included: colour "Red", "Yellow",
// "Blue" or "Black" and number 1 to 13.
std::string Stone(const std::string& colour, int number);
inline constexpr const char* fakeOkStone = "FakeOk";

inline constexpr const char* starOn = "star:on";
inline constexpr const char* starOff = "star:off";
inline constexpr const char* soundOn = "sound:on";
inline constexpr const char* soundOff = "sound:off";

// The settings panel's tab buttons: the settings tab with its gear, any other tab plain.
inline constexpr const char* tabSettings = "tab:settings";
inline constexpr const char* tabOther = "tab:other";
inline constexpr const char* tabSettingsSelected = "tab:settings:selected";
inline constexpr const char* tabOtherSelected = "tab:other:selected";

inline constexpr const char* toggleOff = "toggle:off";  // the empty box behind a toggle
inline constexpr const char* toggleOn = "toggle:on";    // the tick a toggle's graphic shows

inline constexpr const char* splashLogo = "logo";
inline constexpr const char* noConnection = "noConnection";

inline constexpr const char* giftDay = "gift:day";          // a day's present, still to claim
inline constexpr const char* giftClaimed = "gift:claimed";  // opened, with its tick
inline constexpr const char* giftBonus = "gift:bonus";      // the seven-day bonus banner

// Whether a key is one of the pictures above other than a stone face.
bool IsPicture(const std::string& key);
// Reads an avatar key back; false for any other key.
bool ReadAvatar(const std::string& key, int& index, bool& blink);
}  // namespace PictureKeys
