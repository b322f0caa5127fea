#pragma once

// The connectivity test of the start-up checks and the menus.
class CheckInternet {
 public:
  // True when the device reports any internet reachability; false when it reports none or
  // the query itself fails.
  bool CheckIt();
};
