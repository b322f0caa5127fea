#pragma once

// The day limit: whether a day has passed since the start-up checks ran.
class CheckOpenTime {
 public:
  // True when the stored "SetOpenTime" reads as whole seconds that lie before now on the
  // local clock; false otherwise, and whenever the test itself fails.
  bool CheckIt();
};
