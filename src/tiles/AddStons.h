#pragma once

// Pours every stone the set-up has not placed into the pool.
class AddStons {
 public:
  void AddIt();
};
