// mkplant DIR [--sample]: installs a plant in DIR, never overwriting a file.
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string_view>

#include "platform/text/failure.h"
#include "tools/mkplant/install.h"

namespace {

text::Date today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return text::Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

int main(int argc, char** argv) {
  // The report layouts are built beside the programs, in the build's print folder.
  std::filesystem::path layouts =
      std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "print";
  mkplant::Options options{.sample = false, .today = today(), .layouts = layouts};
  const char* dir = nullptr;
  bool usable = true;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--sample")
      options.sample = true;
    else if (!dir && !a.starts_with("-"))
      dir = argv[i];
    else
      usable = false;
  }
  if (!dir || !usable) {
    std::fprintf(stderr, "사용법: mkplant DIR [--sample]\n");
    return 2;
  }
  try {
    mkplant::install(dir, options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mkplant: %s\n", e.what());
    return 1;
  }
  return 0;
}
