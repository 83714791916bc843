/*
 * Makes a new folder under the system's temporary one and removes it with all its contents on
 * destruction.
 */
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <string>

namespace testing_support {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kestal-test-XXXXXX").string();
  // mkdtemp writes the unique name over the X's, so it needs a string it may change.
  path_ = ::mkdtemp(pattern.data());
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code form does not throw on a file that cannot be removed.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
