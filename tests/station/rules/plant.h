// A plant made by mkplant with the ticket layouts in place, today's day files open, and the
// station's shipping rules over them; an operator whose answers the test scripts.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/rules/session.h"
#include "platform/host/clock.h"
#include "platform/host/operator.h"
#include "station/rules/shipping.h"
#include "station/rules/station_state.h"
#include "tests/support/temp_dir.h"

struct ScriptedOperator : host::Operator {
  std::deque<bool> answers;  ///< for the questions in turn; yes when it runs out
  std::vector<std::string> asked, told, lines;
  double paused = 0;
  bool ask(const std::string& text, const std::string&, host::Icon) override;
  void tell(const std::string& text, const std::string&, host::Icon) override { told.push_back(text); }
  host::Choice choose(const std::string&, const std::string&) override { return host::Choice::ignore; }
  void message_line(const std::string& text) override { lines.push_back(text); }
  void pause(double seconds) override { paused += seconds; }
  std::string last_line() const { return lines.empty() ? std::string() : lines.back(); }
};

/// An order of the day's schedule, as the test writes it.
struct OrderSpec {
  int code;
  std::string scode = "100231";
  std::string ye = "100";
  std::string ch = "0";
  std::string bhap = "25-240-15";
  int prt = 0;
};

class PlantFixture {
 public:
  PlantFixture();
  testing_support::TempDir dir;
  text::Date day{2026, 1, 5};
  host::SetClock clock{{text::Date(2026, 1, 5), (14 * 60 + 5) * 60'000}};
  std::unique_ptr<common::Session> session;
  station::StationState state;
  ScriptedOperator op;
  std::vector<std::string> frames, issued_trucks, previews;
  text::Decimal shown_total;  ///< what the main form's day total shows
  std::unique_ptr<station::Shipping> shipping;

  /// Writes the orders into the schedule (the first over its blank row).
  void orders(const std::vector<OrderSpec>& specs);
  store::Table& table(model::Area a) { return session->at(a).table(); }
  store::Row order(int code);
  /// Queue entry of order `code` into `slot` (first free when 0), then the slot completed as the
  /// operator does: printed m³, truck, driver, time and plant digit.
  int load(int plant, int code, const std::string& truck, int slot = 0, const std::string& time = "1405");
  std::filesystem::path paper() const;
  /// The PDF files printed so far, oldest first.
  std::vector<std::filesystem::path> pdfs() const;
  std::string lpt() const;
};
