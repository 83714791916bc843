// A constructed month of day files for the report tests, small enough that every figure of
// every report was worked out by hand (the tables in reports_test.cpp). It holds every ticket
// status, private, public-sector and "3" customers (one public code with a leading blank),
// tickets of 0 m³, tickets issued after midnight into the previous day's file, a record marked
// deleted, water trucks (one under two driver names, one with no ticket) and missing days.
//
// Days of March 2026: files on the 1st, 10th, 11th and 12th; the period of the tables is the
// 10th and 11th. An April file waits for the period that runs into the next month.
#pragma once

#include <filesystem>
#include <vector>

#include "common/rules/day_range.h"
#include "platform/store/row.h"

namespace report_fixture {

/// The station's folder layout under `dir`: SODBF, WADBF, YEDBF with the day files.
void write_month(const std::filesystem::path& dir);
/// Where the files of `dir` are, as the reports look them up.
common::DayFileAt files_in(const std::filesystem::path& dir);
/// The schedule copy of the 10th and 11th, as the office's past-days form leaves it.
std::vector<store::Row> schedule_copy(const std::filesystem::path& dir);

/// A ticket day file with `rows` of (SCODE, CODE, CNO, LUBE, CHEK, BNO, DATE, CONO).
struct Ticket {
  const char* customer;  ///< "A", "B", "C" or "D": the customers of the fixture
  int code;
  const char* truck;
  const char* lube;
  int chek;
  const char* bno;
  text::Date date;
  int cono;
  bool marked_deleted = false;
};
void write_tickets(const std::filesystem::path& file, const std::vector<Ticket>& tickets);

}  // namespace report_fixture
