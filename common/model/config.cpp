/*
 * Builds a program's Config from two sources: a record cut up by byte position and a settings
 * table read by field name. read_config starts from the defaults, replaces them with the parsed
 * record when the file opens, then lets read_settings fill the remaining members. A missing record
 * or a settings Failure is handed back in ConfigRead instead of stopping the start.
 */
#include "common/model/config.h"

#include <fstream>
#include <iterator>

#include "common/model/etc.h"
#include "platform/store/table.h"
#include "platform/text/cp949.h"
#include "platform/text/failure.h"

namespace model {
namespace {

/// Positions count from 1, as the record's layout is written down; beyond the end is empty.
class Record {
 public:
  explicit Record(std::string_view bytes) : bytes_(bytes) {}
  std::string at(std::size_t pos, std::size_t n = 1) const {
    // Without this check substr would throw for a position well past a short record. pos must be
    // at least 1, since pos - 1 would wrap around at 0.
    if (pos > bytes_.size()) return {};
    return std::string(bytes_.substr(pos - 1, n));
  }
  /// The numeric value of the digits; anything else gives 0.
  int number(std::size_t pos, std::size_t n = 1) const {
    std::string s = at(pos, n);
    if (s.empty()) return 0;
    int v = 0;
    for (char c : s) {
      // A single blank or letter voids the whole number: "05" gives 5, but " 5" gives 0.
      if (c < '0' || c > '9') return 0;
      v = v * 10 + (c - '0');
    }
    return v;
  }
  PortSettings port(std::size_t pos) const {
    // A port takes nine bytes. From position 9 the digit is at 9, the speed at 10 to 14, then
    // parity, data and stop bits at 15, 16 and 17.
    return {at(pos), std::string(text::trim(at(pos + 1, 5))), at(pos + 6), at(pos + 7), at(pos + 8)};
  }

 private:
  std::string_view bytes_;
};

std::string share_drive(std::string_view letter) {
  std::string_view l = text::trim(letter);
  return l.empty() ? "G:" : std::string(l) + ":";
}

std::string folder_prefix(std::string_view field) {
  std::string_view d = text::trim(field);
  // The "\" is added only to a real name, so a blank field leaves the path without a stray
  // separator.
  return d.empty() ? std::string() : text::from_cp949(d) + "\\";
}

std::string or_default(std::string_view value, std::string_view fallback) {
  std::string_view v = text::trim(value);
  return std::string(v.empty() ? fallback : v);
}

}  // namespace

int PortSettings::number() const {
  return port.size() == 1 && port[0] >= '0' && port[0] <= '9' ? port[0] - '0' : 0;
}

std::string PortSettings::settings() const { return speed + "," + parity + "," + data + "," + stop; }

std::string_view record_file_name(Role role) { return role == Role::station ? "config.chu" : "config.lis"; }

std::size_t record_length(Role role) { return role == Role::station ? 50 : 60; }

std::size_t prefix_length(Role role) { return role == Role::station ? 10 : 20; }

Config defaults(Role role) {
  Config c;
  c.ch_kuvo = std::string(role_word(role));
  return c;
}

Config parse_record(std::string_view bytes, Role role) {
  // Bytes beyond the role's record length are dropped before any field is cut.
  Record r(bytes.substr(0, record_length(role)));
  Config c;
  c.config_hok = r.at(1);
  c.config_com = r.number(2);
  c.lpt = r.number(3);
  c.drv = r.at(4);
  c.bpan = r.at(5);
  c.com1 = r.port(9);
  c.com2 = r.port(21);
  c.ram_d = r.at(30);
  c.company = r.number(31);
  c.ch_kuvo = r.at(32, 4);
  c.as_re = r.at(36);
  c.sha_d = share_drive(r.at(37));
  c.t_majin = r.number(38, 2);
  // The prefix fills positions 40 to 49 at the station and 40 to 59 at the office.
  c.def_dir = folder_prefix(r.at(40, prefix_length(role)));
  return c;
}

void read_settings(Config& c, const std::filesystem::path& etc_dbf) {
  // Opening comes before any assignment, so a table that cannot be opened leaves the config as it
  // was.
  auto table = store::Table::open(etc_dbf, store::Mode::exclusive);
  // A table without records reads as a blank row, which lets the fallbacks below apply.
  store::Row row = table->count() > 0 ? table->read(1) : table->blank();
  // A plant's own table may lack a field we know; it reads as empty.
  auto get = [&](const store::Field<std::string>& f) { return row.has(f.name) ? row[f] : std::string(); };
  c.nname_tel = std::string(text::trim(get(etc::NAME_TEL)));
  c.eedit1 = get(etc::EDIT1);
  c.yyejung = get(etc::YEJUNG);
  c.ddong = get(etc::DONG);
  c.ffdrv_name = get(etc::FDRV_NAME);
  c.ssdrv_name = get(etc::SDRV_NAME);
  c.ff_dir = get(etc::F_DIR);
  c.ss_dir = get(etc::S_DIR);
  c.ccom_name = or_default(get(etc::COM_NAME), "출하");
  c.ssha_name = or_default(get(etc::SHA_NAME), "C");
  c.prt_use = get(etc::PRT_INI);
}

ConfigRead read_config(const std::filesystem::path& work, Role role) {
  ConfigRead read{defaults(role), false, {}};
  std::ifstream in(work / std::string(record_file_name(role)), std::ios::binary);
  if (in) {
    std::string bytes(record_length(role), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Shrunk to the bytes really read, so that a short file's missing fields come out empty and
    // not as NUL characters.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    read.config = parse_record(bytes, role);
  } else {
    read.record_missing = true;
  }
  try {
    // Runs even when the record was missing, since the two sources do not depend on each other.
    read_settings(read.config, work / "MADBF" / "etc.dbf");
  } catch (const text::Failure& f) {
    read.settings_failure = f;
  }
  return read;
}

}  // namespace model
