#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"

// Whether the human's rack finishes as pairs.
class PerControlTwin : public Component {
 public:
  static inline Ref<PerControlTwin> perControlTwin;

  StoneList twinLst, twinLst1, twinLst2, okLst;
  Ref<GameObject> go;
  int cnt = 0;
  int name1 = 0;
  std::string tag1;
  int okcnt = 0;

  void Awake() override;

  // Only seat 1 is ever tested; any other seat is not pairs.
  bool PerControl(int plyr);
};
