// Parse constructors: each reads the stretch first..last (1-based, inclusive)
// of the normalized term. Errors go to the parser's error state; every scanning
// loop stops as soon as one is recorded.
#include <cctype>

#include "common/number_format.h"
#include "engine/names.h"
#include "engine/parser_object.h"

namespace vantrel::engine {
namespace {

// Turns an infix term into a tree by recursive descent over index ranges of one shared string.
// TBRACKET::INIT cuts its range at top-level plus and minus signs, TPLUSMINUS::INIT cuts each
// piece at "*" and "/", and TMALGET::INIT cuts at "^" and hands operands to TVAR, TZAHL or, for
// brackets, back to TBRACKET. Descent has to start at TBRACKET::INIT, which alone checks that
// brackets balance. After an error the caller still receives and owns a partial tree, so LASTERROR
// decides whether it is usable. At answers '\0' outside the text, which lets the scanners look
// past either end.
char At(const std::string& text, int pos) {
  return (pos >= 1 && pos <= static_cast<int>(text.size())) ? text[static_cast<std::size_t>(pos - 1)] : '\0';
}

std::string Slice(const std::string& text, int first, int last) {
  // A missing operand gives a range such as 4..3; it must leave before the casts, where a negative
  // length would turn into a huge unsigned one.
  if (last < first) return {};
  return text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Scanning counts in int, but START and error positions are 16 bits wide, so last + 1 has to stay
// within 32767.
std::int16_t Pos(int p) { return static_cast<std::int16_t>(p); }

// digits [ "." digits ] [ ("e"|"E") [sign] digit digits ]; both runs before
// the exponent may be empty.
bool IsNumeral(const std::string& s) {
  if (s.empty()) return false;
  std::size_t i = 0;
  while (i < s.size() && IsDigit(s[i])) ++i;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (i >= s.size() || !IsDigit(s[i])) return false;
    while (i < s.size() && IsDigit(s[i])) ++i;
  }
  // Leftover characters refuse the text: "1.2.3" stops at the second point with i = 3 of 5.
  return i == s.size();
}

// Whether the "+" or "-" at i is the sign of an exponent (5e-10, 1E+3) rather
// than a separator: it follows "e" or "E" after a run of digits and points
// that starts an operand, and a digit follows it. Such a text was an error
// before, so no term that parsed changes its meaning.
bool IsExponentSign(const std::string& text, int i, int first) {
  if ((At(text, i - 1) != 'e' && At(text, i - 1) != 'E') || !IsDigit(At(text, i + 1))) return false;
  int p = i - 2;
  while (p >= first && (IsDigit(At(text, p)) || At(text, p) == '.')) --p;
  // Without digits or points before it, the "e" is a name, so "e-3" stays a subtraction.
  if (p == i - 2) return false;
  // In "5e-10" the run reaches the start of the range and the sign belongs to the number; in
  // "x2e-3" it stops at "x", so the minus separates x2e from 3.
  const char before = p >= first ? At(text, p) : '\0';
  return before == '\0' || before == '+' || before == '-' || before == '*' || before == '/' || before == '^' ||
         before == '(';
}

double NumeralValue(const std::string& s) {
  // A mantissa without digits (".", ".e5") is zero.
  const std::size_t mantissaEnd = s.find_first_of("eE");
  const std::string mantissa = s.substr(0, mantissaEnd);
  if (mantissa.find_first_of("0123456789") == std::string::npos) return 0.0;
  return ParseDouble(s).value_or(0.0);
}

std::uint8_t LookUpFunction(const std::string& upperName) {
  // The index is the FUNCID, so the order must match the kFunc codes: "SQRT" is at 9, which is
  // kFuncSqrt. Index 0 is skipped because 0 reports an unknown name.
  static const char* const names[kFuncCount] = {"",    "SIN", "COS",  "TAN", "ARCSIN", "ARCCOS", "ARCTAN",
                                                "ABS", "SQR", "SQRT", "LN",  "EXP",    "INT",    "FRAC"};
  for (std::uint8_t id = 1; id < kFuncCount; ++id)
    if (upperName == names[id]) return id;
  return 0;
}

}  // namespace

// sum := [sign] summand { ("+"|"-") summand }
TTermPtr TBRACKET::INIT(TPARSER& parser, const std::string& text, int first, int last) {
  TTermPtr self = QUICKINIT(Pos(first), nullptr, 0);
  int i = first;
  int segmentStart = first;
  std::uint8_t pendingSign = 0;
  // A leading sign goes to the whole first summand, not to its first operand, so "-2^2" is -(2^2)
  // = -4.
  if (At(text, first) == '+' || At(text, first) == '-') {
    pendingSign = At(text, first) == '-' ? 1 : 0;
    i = segmentStart = first + 1;
  }
  bool separatorAtLast = false;
  do {
    int depth = 0;
    while (i <= last && parser.LASTERROR == 0 &&
           !(depth == 0 && (At(text, i) == '+' || At(text, i) == '-') && !IsExponentSign(text, i, first))) {
      if (At(text, i) == '(') {
        ++depth;
      } else if (At(text, i) == ')') {
        if (--depth < 0) parser.SETLASTERROR(kErrOpenBracket, Pos(i), "");
      }
      ++i;
    }
    if (depth > 0) parser.SETLASTERROR(kErrCloseBracket, Pos(i), "");
    if (parser.LASTERROR == 0) {
      TTermPtr summand = TPLUSMINUS::INIT(parser, text, segmentStart, i - 1);
      static_cast<TPLUSMINUS&>(*summand).VORZEICHEN = pendingSign;
      self->ADD(std::move(summand));
      // The separator just reached is the sign of the next summand: "2-3*x" yields 1..1 with sign
      // 0, then 3..5 with sign 1.
      pendingSign = At(text, i) == '-' ? 1 : 0;
      separatorAtLast = i == last;
      i = segmentStart = i + 1;
    }
  } while (i <= last && parser.LASTERROR == 0);
  // A separator in the last place moves i past the end, so the loop finishes without trying the
  // missing operand; "2+" is caught only here.
  if (separatorAtLast && parser.LASTERROR == 0) parser.SETLASTERROR(kErrValueExpected, Pos(last + 1), "");
  return self;
}

// summand := factor { ("*"|"/") factor }
TTermPtr TPLUSMINUS::INIT(TPARSER& parser, const std::string& text, int first, int last) {
  TTermPtr self = QUICKINIT(Pos(first), nullptr, 0);
  int i = first;
  int segmentStart = first;
  std::uint8_t pendingDivision = 0;
  bool separatorAtLast = false;
  do {
    int depth = 0;
    while (i <= last && parser.LASTERROR == 0 && !(depth == 0 && (At(text, i) == '*' || At(text, i) == '/'))) {
      if (At(text, i) == '(') ++depth;
      if (At(text, i) == ')') --depth;
      ++i;
    }
    TTermPtr factor = TMALGET::INIT(parser, text, segmentStart, i - 1);
    static_cast<TMALGET&>(*factor).DIVISION = pendingDivision;
    self->ADD(std::move(factor));
    // A "/" marks just the factor to its right. "8/2*3" becomes 8, the reciprocal of 2, and 3,
    // which multiply to 12.
    pendingDivision = At(text, i) == '/' ? 1 : 0;
    // Two separators in a row leave an empty piece: in "2**3" the second scan stops at once with i
    // = segmentStart = 3.
    if (i == segmentStart) parser.SETLASTERROR(kErrValueExpected, Pos(i), "");
    separatorAtLast = i == last;
    i = segmentStart = i + 1;
  } while (i <= last && parser.LASTERROR == 0);
  if (separatorAtLast && parser.LASTERROR == 0) parser.SETLASTERROR(kErrValueExpected, Pos(last + 1), "");
  return self;
}

// factor := operand { "^" operand }
// operand := number | name | [function name] "(" sum ")"
TTermPtr TMALGET::INIT(TPARSER& parser, const std::string& text, int first, int last) {
  TTermPtr self = QUICKINIT(Pos(first), nullptr, 0);
  int i = first;
  int segmentStart = first;
  int depth = 0;
  int bracketStart = 0;  // 0: none
  bool separatorAtLast = false;
  do {
    while (i <= last && parser.LASTERROR == 0 && !(depth == 0 && At(text, i) == '^')) {
      if (At(text, i) == '(') {
        // A second top-level bracket within one operand, as in "(x)(y)", lacks an operator;
        // bracketStart is cleared only once the operand is built.
        if (depth == 0 && bracketStart != 0) parser.SETLASTERROR(kErrOperatorExpected, Pos(i), "");
        if (depth == 0) bracketStart = i;
        ++depth;
      } else if (At(text, i) == ')') {
        --depth;
      }
      ++i;
    }
    if (parser.LASTERROR == 0) {
      TTermPtr operand;
      if (bracketStart == 0) {
        if (IsNameStart(At(text, segmentStart))) operand = TVAR::INIT(parser, text, segmentStart, i - 1);
        else operand = TZAHL::INIT(parser, text, segmentStart, i - 1);
      } else {
        // The closing bracket is taken to be the operand's last character. For "(x)y" the range is
        // therefore 2..3, "x)", and the nested TBRACKET::INIT reports the stray bracket.
        operand = TBRACKET::INIT(parser, text, bracketStart + 1, i - 2);
        // Whatever stands before the bracket must be a function name: "sin(x)" gives name 1..3 and
        // sum 5..5, while "2(x)" fails as an unknown function.
        if (bracketStart > segmentStart) {
          std::string name = Slice(text, segmentStart, bracketStart - 1);
          for (char& c : name)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
          const std::uint8_t id = LookUpFunction(name);
          static_cast<TBRACKET&>(*operand).FUNCID = id;
          if (id == 0) parser.SETLASTERROR(kErrUnknownFunction, Pos(segmentStart), name);
        }
        bracketStart = 0;
      }
      // Operands are kept in reading order because RENDER folds them from the left: "2^3^2" is
      // (2^3)^2 = 64.
      self->ADD(std::move(operand));
    }
    if (i == segmentStart) parser.SETLASTERROR(kErrValueExpected, Pos(i), "");
    separatorAtLast = i == last;
    i = segmentStart = i + 1;
  } while (i <= last && parser.LASTERROR == 0);
  if (separatorAtLast && parser.LASTERROR == 0) parser.SETLASTERROR(kErrValueExpected, Pos(last + 1), "");
  return self;
}

TTermPtr TVAR::INIT(TPARSER& parser, const std::string& text, int first, int last) {
  return QUICKINIT(parser, Pos(first), Slice(text, first, last));
}

TTermPtr TVAR::QUICKINIT(TPARSER& parser, std::int16_t start, const std::string& name) {
  auto* node = new TVAR(start);
  TTermPtr self(node);
  for (char c : name)
    if (!IsNameChar(c)) parser.SETLASTERROR(kErrBadVarName, start, name);
  // The use count rises only when the lookup succeeds. Otherwise THEVAR stays null, and since
  // ChildValue reads THEVAR->VALUE directly, a tree with a recorded error must not be evaluated.
  if (TVARENTRY* entry = parser.VARFROMNAME(name)) {
    node->THEVAR = entry;
    ++entry->USECOUNT;
  } else {
    parser.SETLASTERROR(kErrVarNotFound, start, name);
  }
  return self;
}

TTermPtr TZAHL::INIT(TPARSER& parser, const std::string& text, int first, int last) {
  const std::string numeral = Slice(text, first, last);
  if (!IsNumeral(numeral)) {
    parser.SETLASTERROR(kErrNumberFormat, Pos(first), numeral);
    // A zero node stands in for the bad numeral, so TMALGET::INIT has an operand to add in either
    // case.
    return QUICKINIT(Pos(first), 0.0);
  }
  return QUICKINIT(Pos(first), NumeralValue(numeral));
}

}  // namespace vantrel::engine
