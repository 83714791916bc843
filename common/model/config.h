// The configuration of a program: the fixed-width record config.chu (station, 50 bytes) or
// config.lis (office, 60 bytes), both in one byte layout, and the settings table
// madbf\etc.dbf. Read once per start into a Config that the start-up cycle hands down.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/model/role.h"
#include "platform/text/failure.h"

namespace model {

/// One serial port control's settings.
struct PortSettings {
  std::string port;    ///< the port digit as written
  std::string speed;   ///< bits per second, trimmed
  std::string parity;  ///< N, E, O
  std::string data;    ///< data bits
  std::string stop;    ///< stop bits

  /// The numeric value of the port digit; 0 when there is none.
  int number() const;
  /// "9600,N,8,1".
  std::string settings() const;
};

struct Config {
  // The record.
  std::string config_hok;
  int config_com = 0;  ///< one plant: 1 serves it through the first port control, 2 the second
  int lpt = 0;
  std::string drv;
  std::string bpan = "1";  ///< batching plants, "1" or "2"
  PortSettings com1, com2;
  std::string ram_d = "C";  ///< the office's local fallback drive
  int company = 0;          ///< 0 one firm, 1 two firms
  std::string ch_kuvo;      ///< role word, "CHUL" or "KUVO"
  std::string as_re;
  std::string sha_d = "G:";  ///< drive of the station's share, with its colon
  int t_majin = 0;
  std::string def_dir;  ///< folder in front of DISPO on that drive, with its "\", or empty

  // The settings table.
  std::string nname_tel;
  std::string eedit1;
  std::string yyejung;  ///< "Y": schedule rows may be added on this PC
  std::string ddong;    ///< "Y": the office shows the weighing-records buttons
  std::string ffdrv_name, ssdrv_name, ff_dir, ss_dir;
  std::string ccom_name = "출하";  ///< the station PC's name, for the office's share mapping
  std::string ssha_name = "C";     ///< its share
  std::string prt_use;             ///< beginning "DOS": text tickets to the printer port; else layouts

  bool two_plants() const { return bpan == "2"; }
  bool text_tickets() const { return prt_use.starts_with("DOS"); }
};

/// config.chu or config.lis.
std::string_view record_file_name(Role role);
/// 50 or 60.
std::size_t record_length(Role role);
/// The folder prefix at position 40: 10 characters at the station, 20 at the office.
std::size_t prefix_length(Role role);

/// What a program runs with when its record cannot be read: one plant, no port, one firm, its
/// own role word, local drive C, share drive G: and no folder prefix.
Config defaults(Role role);
/// The record's bytes (a short record reads as blanks and zeros beyond its end).
Config parse_record(std::string_view bytes, Role role);
/// Fills the settings part from the first record of `etc_dbf`, opened for exclusive use.
/// Throws text::Failure when the table is missing or held by another program.
void read_settings(Config& config, const std::filesystem::path& etc_dbf);

struct ConfigRead {
  Config config;
  bool record_missing = false;  ///< the caller tells the operator; reading went on with defaults
  /// Why the settings table could not be read (missing, held by another program); the record's
  /// values stand and the settings keep their defaults.
  std::optional<text::Failure> settings_failure;
};
/// Reads the record and MADBF\etc.dbf of the working folder `work`.
ConfigRead read_config(const std::filesystem::path& work, Role role);

}  // namespace model
