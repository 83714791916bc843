/*
 * Damages bytes with the caller's random generator and judges how a reader takes the result. A
 * test writes what mutate returns, then passes its reader to one of two checks. Both accept a
 * text::Failure; the stricter one also wants a file named in it and the files left unchanged.
 */
#include "tests/fuzz/damage.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/text/failure.h"

namespace fs = std::filesystem;

namespace fuzz {

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void write_file(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

std::string mutate(const std::string& sound, std::mt19937& rng) {
  std::string s = sound;
  std::uniform_int_distribution<int> byte(0, 255), kind(0, 3), count(1, 6);
  // Each edit works on the result of the one before, and a cut at position 0 empties the string
  // and ends the loop early.
  for (int n = count(rng); n > 0 && !s.empty(); --n) {
    std::size_t at = std::uniform_int_distribution<std::size_t>(0, s.size() - 1)(rng);
    switch (kind(rng)) {
      case 0:
        s[at] = static_cast<char>(s[at] ^ (1 << (byte(rng) % 8)));
        break;
      case 1:
        s[at] = static_cast<char>(byte(rng));
        break;
      case 2:
        s.resize(at);
        break;
      default:
        s.insert(at, std::string(count(rng), static_cast<char>(byte(rng))));
    }
  }
  return s;
}

void survives(const std::function<void()>& read, int round) {
  try {
    read();
  } catch (const text::Failure&) {
    // refused, as damaged input should be
  } catch (const std::exception& e) {
    ADD_FAILURE() << "round " << round << ": " << e.what();
  }
}

void refused_cleanly(const std::vector<fs::path>& files, const std::function<void()>& read, int round) {
  std::vector<std::string> before;
  before.reserve(files.size());
  // Taken before the reader runs, to compare with afterwards.
  for (const auto& f : files) before.push_back(read_file(f));
  try {
    read();
  } catch (const text::Failure& f) {
    std::string message = f.what();
    // The bare file name is enough; the message need not hold the directory.
    bool named = std::any_of(files.begin(), files.end(), [&](const fs::path& p) {
      return message.find(p.filename().string()) != std::string::npos;
    });
    EXPECT_TRUE(named) << "round " << round << ": " << message;
  } catch (const std::exception& e) {
    ADD_FAILURE() << "round " << round << ": " << e.what();
  }
  // Checked after a refusal as well as after a successful read.
  for (std::size_t i = 0; i < files.size(); ++i)
    EXPECT_EQ(read_file(files[i]), before[i])
        << "round " << round << ": " << files[i].filename() << " changed";
}

}  // namespace fuzz
