// JSON output of vantrel-cli (--json): one document on stdout per run, and
// errors as one document on stderr. Numbers are written as JSON numbers with
// every digit a double holds; a value that is not finite has no JSON number
// and is written as null.
#pragma once
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vantrel::cli {

using Json = nlohmann::ordered_json;

// A number, or null when it is not finite.
Json Number(double value);

// Writes the document and a line break to stdout.
void PrintJson(const Json& document);

// One error of the error document: the message and, where the term engine
// reported it, the error number.
Json ErrorEntry(const std::string& message, int number = 0);

// {"command": ..., "exit_status": ..., "errors": [...]} on stderr.
void PrintJsonErrors(const std::string& command, int exitStatus, const std::vector<Json>& errors);

}  // namespace vantrel::cli
