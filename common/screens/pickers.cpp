#include "common/screens/pickers.h"

#include "common/screens/main_form.h"

namespace common {
namespace {

/// Until the picker form is in place a choice cannot be made; the message line says so.
class NoPickers : public Pickers {
 public:
  explicit NoPickers(MainForm& dispo) : dispo_(dispo) {}
  void open(Master) override { dispo_.message("선택 화면이 아직 없습니다."); }

 private:
  MainForm& dispo_;
};

}  // namespace

std::unique_ptr<Pickers> make_pickers(forms::Kit&, Session&, MainForm& dispo) {
  return std::make_unique<NoPickers>(dispo);
}

}  // namespace common
