#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "play/Winning.h"

// The seats' points of the running game and the standings built from them.
class PlayManager : public Component {
 public:
  static inline Ref<PlayManager> playManager;

  List<Winning> winning;

 private:
  int nm = 0;
  bool p1 = false, p2 = false, p3 = false, p4 = false;
  int cnt = 0;

 public:
  void Awake() override;

  // Stored "ColorfulOk" on and a red or black indicator: every deduction doubles.
  static bool ColouredGame(const std::string& indicatorTag);
  // What each other seat loses for a finish with runs and sets, human or computer.
  static int FinishPoints(bool okeyFinish, bool oneColour, const std::string& indicatorTag);

  void RemainingNumberIndicator(int plyr, std::string tag1);
  void RemainingNumber(bool plyr1, bool plyr2, bool plyr3, bool plyr4, int number);
  bool isFinish();
  void winningPlayer();
};
