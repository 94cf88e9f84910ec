// JSON documents of vantrel-cli, written with nlohmann-json.
#include "cli/json_output.h"

#include <cmath>
#include <iostream>

namespace vantrel::cli {

Json Number(double value) { return std::isfinite(value) ? Json(value) : Json(nullptr); }

void PrintJson(const Json& document) {
  std::cout << document.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
}

Json ErrorEntry(const std::string& message, int number) {
  Json entry{{"message", message}};
  if (number != 0) entry["number"] = number;
  return entry;
}

void PrintJsonErrors(const std::string& command, int exitStatus, const std::vector<Json>& errors) {
  // Invalid UTF-8 in a message (a term typed in another encoding) is
  // replaced rather than ending the run with an exception.
  const Json document{{"command", command}, {"exit_status", exitStatus}, {"errors", errors}};
  std::cerr << document.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
}

}  // namespace vantrel::cli
