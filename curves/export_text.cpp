/*
 * Builds the lines of an export in Buffer. Line and DataLine end each line and then call Ended,
 * which hands the buffer to the file, if there is one, as soon as it holds 64 KiB. A shorter rest
 * stays in memory, so the last line must be followed by a call of Flush. Without a file nothing is
 * handed on and the whole text stays readable through Text().
 */
#include "curves/export_text.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "common/number_format.h"
#include "curves/export_file.h"

namespace vantrel::curves {
namespace {

std::string Whole(long value) { return FormatFixed(static_cast<double>(value), 0); }

}  // namespace

TExportClock ReadExportClock() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceSecond = now - system_clock::from_time_t(seconds);
  TExportClock clock;
  clock.day = local.tm_mday;
  // The C library counts months from 0 and years from 1900: March 2024 arrives as 2 and 124.
  clock.month = local.tm_mon + 1;
  clock.year = local.tm_year + 1900;
  clock.hours = local.tm_hour;
  clock.minutes = local.tm_min;
  clock.seconds = local.tm_sec;
  // Cut off, not rounded: 987 ms after the full second give 98.
  clock.hundredths = static_cast<int>(duration_cast<milliseconds>(sinceSecond).count() / 10 % 100);
  return clock;
}

namespace {
constexpr std::size_t kFlushSize = 64 * 1024;
}

void TExportText::Line(const std::string& text) {
  Buffer += text;
  Buffer += "\r\n";
  Ended();
}

void TExportText::Ended() {
  if (File != nullptr && Buffer.size() >= kFlushSize) Flush();
}

bool TExportText::Flush() {
  if (File == nullptr) return true;
  const bool ok = File->Append(Buffer);
  // Emptied even after a failed Append: the file stays failed, so keeping the text would only let
  // the buffer grow.
  Buffer.clear();
  return ok;
}

void TExportText::Marker() { Line("--"); }

void TExportText::Key(const std::string& key, const std::string& value) { Line(key + ": " + value); }

void TExportText::Comment(const std::string& text) { Line("//" + text); }

void TExportText::DateAndTime(const TExportClock& c) {
  Key("DATE", Whole(c.day) + "." + Whole(c.month) + "." + Whole(c.year));
  Key("TIME", Whole(c.hours) + ":" + Whole(c.minutes) + ":" + Whole(c.seconds) + ", " + Whole(c.hundredths));
}

void TExportText::Columns(const std::vector<std::string>& names) {
  std::string text = "//";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += Separator;
    text += names[i];
  }
  Line(text);
}

void TExportText::DataLine(const double* values, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) Buffer += Separator;
    Buffer += Real(values[i]);
  }
  Buffer += "\r\n";
  Ended();
}

// Five decimals; a value they would show as 0 keeps its digits in scientific
// notation (a range of 1e-9 wide, a value of 1e-7).
std::string TExportText::Real(double value) { return FormatReadable(value, 5, 0, 1); }

std::string TExportText::Range(double minimum, double maximum) { return Real(minimum) + ";" + Real(maximum); }

}  // namespace vantrel::curves
