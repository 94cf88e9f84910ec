// Makes a pretend language's text file from the English one, as HACKING.md
// says a language is made: a copy with the namespace of its code and every
// text "translated" by putting "CODE " before it, so that tests can tell
// its texts from the English ones. The build makes it again whenever the
// English file changes, so a new text needs no copy of its own.
//
//   pretend_language CODE IN OUT
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool StartsText(char before) { return before == ',' || before == '=' || before == '{'; }

// Copies the source, prefixing each string literal that starts a text (one
// after a comma, an equals sign or an opening brace). A literal that
// continues the one before, an empty one and those of #include lines stay.
std::string Translate(const std::string& source, const std::string& code) {
  std::string out;
  char lastCode = '\0';  // the last character of code outside comments and literals
  for (std::size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
      const std::size_t end = source.find('\n', i);
      const std::size_t stop = end == std::string::npos ? source.size() : end;
      out.append(source, i, stop - i);
      i = stop - 1;
      continue;
    }
    if (c == '"' || c == '\'') {
      std::size_t j = i + 1;
      while (j < source.size() && source[j] != c) j += source[j] == '\\' ? 2 : 1;
      const std::string literal = source.substr(i, j + 1 - i);
      const bool empty = literal.size() == 2;
      if (c == '"' && !empty && StartsText(lastCode)) out += "\"" + code + " " + literal.substr(1);
      else out += literal;
      lastCode = c;
      i = j;
      continue;
    }
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') lastCode = c;
    out += c;
  }
  return out;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: pretend_language CODE IN OUT\n";
    return 2;
  }
  const std::string code = argv[1];
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::cerr << "pretend_language: cannot read " << argv[2] << "\n";
    return 1;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  std::string text = Translate(buffer.str(), code);
  ReplaceAll(text, "namespace vantrel::lang::en", "namespace vantrel::lang::" + code);
  std::ofstream out(argv[3], std::ios::binary);
  out << "// Made from " << argv[2] << " by tests/resources/pretend_language.cpp.\n" << text;
  out.close();
  if (!out) {
    std::cerr << "pretend_language: cannot write " << argv[3] << "\n";
    return 1;
  }
  return 0;
}
