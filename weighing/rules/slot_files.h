// The mix-design slots as a run reads them: each slot's file opened in the design area once,
// its rows read once.
#pragma once

#include <map>
#include <vector>

#include "platform/store/workspace.h"
#include "weighing/rules/compute.h"
#include "weighing/rules/places.h"

namespace weighing {

class SlotFiles : public Designs {
 public:
  SlotFiles(store::Workspace& ws, const Places& places) : ws_(ws), places_(places) {}
  const std::vector<store::Row>* slot(char digit) override;

 private:
  store::Workspace& ws_;
  const Places& places_;
  std::map<char, std::vector<store::Row>> rows_;
};

}  // namespace weighing
