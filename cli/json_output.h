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

// Writes one JSON object to stdout member by member, in exactly the layout
// that PrintJson gives the whole document, so that a member that is a long
// array (the errors of a family, the rows of a table) is written element by
// element and never held whole.
class JsonStreamWriter {
 public:
  JsonStreamWriter();
  // Every member of the object, in order.
  void Members(const Json& object);
  void Member(const std::string& key, const Json& value);
  void BeginArray(const std::string& key);
  void Element(const Json& value);
  void EndArray();
  // Closes the object and ends the line.
  void End();

 private:
  void Key(const std::string& key);
  bool firstMember_ = true;
  bool firstElement_ = true;
};

// One error of the error document: the message and, where the term engine
// reported it, the error number.
Json ErrorEntry(const std::string& message, int number = 0);

// {"command": ..., "exit_status": ..., "errors": [...]} on stderr.
void PrintJsonErrors(const std::string& command, int exitStatus, const std::vector<Json>& errors);

}  // namespace vantrel::cli
