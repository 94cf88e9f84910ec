// The info text of the parser's error state. A failing evaluation records a
// fixed text of its program (a string literal) by reference: failing samples
// are common, and a string is built only when someone reads the text. Any
// other text is copied in.
#pragma once
#include <ostream>
#include <string>
#include <string_view>

namespace vantrel::engine {

class TErrorInfo {
 public:
  TErrorInfo() = default;
  // The text may lie in the object itself: not copied, like the parser.
  TErrorInfo(const TErrorInfo&) = delete;
  TErrorInfo& operator=(const TErrorInfo&) = delete;

  // Text that lives as long as the program, kept without a copy.
  void SetFixed(std::string_view text) { text_ = text; }
  void assign(std::string_view text) {
    own_.assign(text);
    text_ = own_;
  }
  TErrorInfo& operator=(std::string text) {
    own_ = std::move(text);
    text_ = own_;
    return *this;
  }
  void clear() { text_ = {}; }

  std::string_view view() const { return text_; }
  operator std::string_view() const { return text_; }
  std::string str() const { return std::string(text_); }
  bool empty() const { return text_.empty(); }
  std::size_t size() const { return text_.size(); }

  friend bool operator==(const TErrorInfo& info, std::string_view text) { return info.text_ == text; }
  friend std::ostream& operator<<(std::ostream& out, const TErrorInfo& info) { return out << info.text_; }

 private:
  std::string_view text_;  // a fixed text, or own_
  std::string own_;
};

}  // namespace vantrel::engine
