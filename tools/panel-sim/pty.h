// A pseudo-terminal whose slave side stands where a serial device would be: a link at a path
// that the station's site.ini names as a port. The panel keeps the slave open itself, so the
// line stays up while the station opens and closes its side.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace panel_sim {

/// Ctrl+C and kill as a descriptor that polls readable once either came; they no longer end the
/// process on their own, so that the links are removed on the way out.
int stop_signals();

class Pty {
 public:
  /// Makes the pseudo-terminal and the link `link` to its slave, replacing a stale link. Throws
  /// std::runtime_error when that fails or something other than a link is in the way.
  explicit Pty(std::filesystem::path link);
  ~Pty();
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  int fd() const { return master_; }
  const std::filesystem::path& link() const { return link_; }
  std::string read();
  void write(std::string_view bytes);

 private:
  std::filesystem::path link_;
  std::string slave_;
  int master_ = -1;
  int slave_fd_ = -1;
};

}  // namespace panel_sim
