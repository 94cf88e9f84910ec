// JSON documents of vantrel-cli, written with nlohmann-json.
#include "cli/json_output.h"

#include <cmath>
#include <iostream>

namespace vantrel::cli {

Json Number(double value) { return std::isfinite(value) ? Json(value) : Json(nullptr); }

void PrintJson(const Json& document) {
  std::cout << document.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
}

namespace {

// The text of a value at the given depth of nesting: every line after the
// first indented as dump(2) would indent it there.
std::string Nested(const Json& value, int depth) {
  std::string text = value.dump(2, ' ', false, Json::error_handler_t::replace);
  const std::string indent(static_cast<std::size_t>(2 * depth), ' ');
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
    text.insert(at + 1, indent);
  return text;
}

}  // namespace

JsonStreamWriter::JsonStreamWriter() { std::cout << "{"; }

void JsonStreamWriter::Key(const std::string& key) {
  std::cout << (firstMember_ ? "\n  " : ",\n  ") << Json(key).dump(-1, ' ', false, Json::error_handler_t::replace)
            << ": ";
  firstMember_ = false;
}

void JsonStreamWriter::Members(const Json& object) {
  for (const auto& [key, value] : object.items()) Member(key, value);
}

void JsonStreamWriter::Member(const std::string& key, const Json& value) {
  Key(key);
  std::cout << Nested(value, 1);
}

void JsonStreamWriter::BeginArray(const std::string& key) {
  Key(key);
  std::cout << "[";
  firstElement_ = true;
}

void JsonStreamWriter::Element(const Json& value) {
  std::cout << (firstElement_ ? "\n    " : ",\n    ") << Nested(value, 2);
  firstElement_ = false;
}

void JsonStreamWriter::EndArray() { std::cout << (firstElement_ ? "]" : "\n  ]"); }

void JsonStreamWriter::End() { std::cout << (firstMember_ ? "}\n" : "\n}\n"); }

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
