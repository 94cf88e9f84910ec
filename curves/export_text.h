// The lines of the ASCII export file: marker, key, comment, column and data
// lines, each ended by CR LF. Reals are fixed point with 5 decimals.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vantrel::curves {

// One reading of the system clock, in local time.
struct TExportClock {
  int day = 1, month = 1, year = 1970;
  int hours = 0, minutes = 0, seconds = 0, hundredths = 0;
};
TExportClock ReadExportClock();

class TExportFile;

// Builds the lines in memory; with a file given, hands them on to it in
// pieces of about 64 KiB, so a long block never has to fit into memory.
class TExportText {
 public:
  explicit TExportText(char separator, TExportFile* file = nullptr) : Separator(separator), File(file) {}

  // Hands what is buffered on to the file; false when the file failed.
  bool Flush();

  void Marker();                                               // "--"
  void Key(const std::string& key, const std::string& value);  // "KEY: value"
  void Comment(const std::string& text);                       // "//" + text
  void DateAndTime(const TExportClock& clock);                 // DATE and TIME keys
  // "//" + first name, then the separator before every further name.
  void Columns(const std::vector<std::string>& names);
  // The values separated by the separator, no separator at either end.
  void DataLine(const double* values, std::size_t count);

  static std::string Real(double value);                     // -6.00000
  static std::string Range(double minimum, double maximum);  // min;max, whatever the separator

  char GetSeparator() const { return Separator; }
  const std::string& Text() const { return Buffer; }

 private:
  void Line(const std::string& text);
  void Ended();
  char Separator;
  TExportFile* File;
  std::string Buffer;
};

}  // namespace vantrel::curves
