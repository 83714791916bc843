// What must hold of a plant's files at any moment of a day, also right after the station was
// killed: every table opens through our reader and an outside one, every ticket that was printed
// is on file, and each order's shipped m³ and loads are those of its counted tickets.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace journey {

/// Each table under `folder` that our reader or dbfread cannot open and read whole. A table that a
/// live program holds for exclusive use is read by dbfread alone.
std::vector<std::string> tables_that_fail(const std::filesystem::path& folder);

/// A ticket as its print names it.
struct PrintedTicket {
  int number, order, load;  ///< the day's ticket number, the order's number, the load of the order
  friend auto operator<=>(const PrintedTicket&, const PrintedTicket&) = default;
};

/// The tickets printed to PDF in a folder, each PDF read once it is whole; one that the station
/// was killed while writing never is.
class PrintedTickets {
 public:
  explicit PrintedTickets(std::filesystem::path folder) : folder_(std::move(folder)) {}
  const std::set<PrintedTicket>& read();
  int pdfs() const { return static_cast<int>(seen_.size()); }
  /// The ticket PDFs that could not be read at the last read().
  const std::set<std::string>& unread() const { return unread_; }
  /// The tickets printed more than once, with their PDFs.
  std::vector<std::string> twice() const;

 private:
  std::filesystem::path folder_;
  std::set<std::string> seen_, unread_;
  std::set<PrintedTicket> printed_;
  std::map<PrintedTicket, std::vector<std::string>> pdfs_of_;
};

/// The printed tickets that the day's ticket file lacks.
std::vector<std::string> printed_not_on_file(PrintedTickets& printed, const std::filesystem::path& tickets);

/// Orders whose CH and NUGE are not the m³ and count of their counted tickets or whose JAN is not
/// YE − CH, and day totals that do not agree.
std::vector<std::string> unbalanced_books(const std::filesystem::path& schedule,
                                          const std::filesystem::path& tickets);

/// Tickets on file for each order.
std::map<int, int> tickets_per_order(const std::filesystem::path& tickets);

}  // namespace journey
