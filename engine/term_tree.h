// The term tree: a sum node holds summands, a summand is a product of factors,
// a factor is a power chain of operands, an operand is a number, a variable or
// a nested sum (which may apply a built-in function). Folding and packing may
// leave any node class under any inner node; every operation accepts that.
//
// Children form an intrusive doubly linked sibling list that the parent owns.
// Owning references outside a tree are TTermPtr, which destroys with DONE.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace vantrel::engine {

class TPARSER;
struct TVARENTRY;
class TTERMITEM;

struct TTermDone {
  void operator()(TTERMITEM* node) const;
};
using TTermPtr = std::unique_ptr<TTERMITEM, TTermDone>;

// Type codes answered by GETTYPE.
enum : std::uint8_t { kTermItem = 0, kBracket = 1, kPlusMinus = 2, kMalGet = 3, kZahl = 4, kVar = 5 };

// FUNCID codes of a bracket.
enum : std::uint8_t {
  kFuncNone = 0,
  kFuncSin,
  kFuncCos,
  kFuncTan,
  kFuncArcSin,
  kFuncArcCos,
  kFuncArcTan,
  kFuncAbs,
  kFuncSqr,
  kFuncSqrt,
  kFuncLn,
  kFuncExp,
  kFuncInt,
  kFuncFrac,
};
inline constexpr std::uint8_t kFuncCount = 14;

// Printed name of a FUNCID (lower case), or nullptr for 0 and invalid codes.
const char* FunctionName(std::uint8_t funcId);

class TTERMITEM {
 public:
  TTERMITEM* FIRSTCHILD = nullptr;
  TTERMITEM* PREVSISTER = nullptr;
  TTERMITEM* NEXTSISTER = nullptr;
  std::int16_t START = -1;
  // GETTYPE of the node, kept as a field so that evaluation can read numbers
  // and variables without a virtual call.
  const std::uint8_t KIND;

  TTERMITEM(const TTERMITEM&) = delete;
  TTERMITEM& operator=(const TTERMITEM&) = delete;

  // Virtual operations, in slot order.
  virtual void DONE();    // destroys all children (first to last), then the node
  virtual void REMOVE();  // destroys the node alone
  virtual std::uint8_t GETTYPE() const;
  virtual void ADD(TTermPtr node);
  virtual TTermPtr COPY() const;  // here: the copied child list (its head)
  virtual TTermPtr DERIVATE(TPARSER& parser, const std::string& varName) const = 0;
  virtual bool CANPRERENDER() const;
  virtual void PRERENDER(TPARSER& parser) = 0;
  virtual bool ISREMOVABLE() const;
  virtual void PACK();
  virtual void UNPACK() = 0;
  virtual std::string GETTERM(TPARSER& parser, std::uint8_t decimals) const = 0;
  virtual double RENDER(TPARSER& parser) const = 0;

  // Unlinks child from this node's list; the caller owns it afterwards.
  TTermPtr Unlink(TTERMITEM* child);
  // Puts `node` first in the child list.
  void InsertFirst(TTermPtr node);
  // Puts `replacement` into the place of `child` (whose links are cleared);
  // returns the old child, now owned by the caller.
  TTermPtr Replace(TTERMITEM* child, TTermPtr replacement);
  // True when `node` is linked into this node's child list (for checks).
  bool IsChild(const TTERMITEM* node) const;

 protected:
  TTERMITEM(std::int16_t start, std::uint8_t kind) : START(start), KIND(kind) {}
  virtual ~TTERMITEM() = default;
  // Adopts `first` and the sibling chain behind it as the child list.
  void AdoptChildren(TTermPtr first);
  // A TTERMITEM that holds the copied list and yields it; see COPY.
  TTermPtr CopyChildren() const;
};

// Sum of the children, then the function FUNCID applied to it.
class TBRACKET final : public TTERMITEM {
 public:
  std::uint8_t FUNCID = 0;
  static TTermPtr INIT(TPARSER& parser, const std::string& text, int first, int last);
  static TTermPtr QUICKINIT(std::int16_t start, TTermPtr firstChild, std::uint8_t funcId);

  std::uint8_t GETTYPE() const override { return kBracket; }
  TTermPtr COPY() const override;
  TTermPtr DERIVATE(TPARSER& parser, const std::string& varName) const override;
  void PRERENDER(TPARSER& parser) override;
  bool ISREMOVABLE() const override;
  void UNPACK() override;
  std::string GETTERM(TPARSER& parser, std::uint8_t decimals) const override;
  double RENDER(TPARSER& parser) const override;

 private:
  explicit TBRACKET(std::int16_t start) : TTERMITEM(start, kBracket) {}
  double Apply(TPARSER& parser, double s) const;
};

// One summand: the product of the children, negated when VORZEICHEN is 1.
class TPLUSMINUS final : public TTERMITEM {
 public:
  std::uint8_t VORZEICHEN = 0;
  static TTermPtr INIT(TPARSER& parser, const std::string& text, int first, int last);
  static TTermPtr QUICKINIT(std::int16_t start, TTermPtr firstChild, std::uint8_t sign);

  std::uint8_t GETTYPE() const override { return kPlusMinus; }
  TTermPtr COPY() const override;
  TTermPtr DERIVATE(TPARSER& parser, const std::string& varName) const override;
  void PRERENDER(TPARSER& parser) override;
  bool ISREMOVABLE() const override;
  void UNPACK() override;
  std::string GETTERM(TPARSER& parser, std::uint8_t decimals) const override;
  double RENDER(TPARSER& parser) const override;

 private:
  explicit TPLUSMINUS(std::int16_t start) : TTERMITEM(start, kPlusMinus) {}
};

// One factor: a left-associative power chain, its reciprocal when DIVISION is 1.
class TMALGET final : public TTERMITEM {
 public:
  std::uint8_t DIVISION = 0;
  static TTermPtr INIT(TPARSER& parser, const std::string& text, int first, int last);
  static TTermPtr QUICKINIT(std::int16_t start, TTermPtr firstChild, std::uint8_t division);

  std::uint8_t GETTYPE() const override { return kMalGet; }
  TTermPtr COPY() const override;
  TTermPtr DERIVATE(TPARSER& parser, const std::string& varName) const override;
  void PRERENDER(TPARSER& parser) override;
  bool ISREMOVABLE() const override;
  void UNPACK() override;
  std::string GETTERM(TPARSER& parser, std::uint8_t decimals) const override;
  double RENDER(TPARSER& parser) const override;

 private:
  explicit TMALGET(std::int16_t start) : TTERMITEM(start, kMalGet) {}
};

// A numeric constant.
class TZAHL final : public TTERMITEM {
 public:
  double WERT = 0.0;
  static TTermPtr INIT(TPARSER& parser, const std::string& text, int first, int last);
  static TTermPtr QUICKINIT(std::int16_t start, double value);

  std::uint8_t GETTYPE() const override { return kZahl; }
  TTermPtr COPY() const override;
  TTermPtr DERIVATE(TPARSER& parser, const std::string& varName) const override;
  bool CANPRERENDER() const override { return true; }
  void PRERENDER(TPARSER&) override {}
  bool ISREMOVABLE() const override { return false; }
  void UNPACK() override {}
  std::string GETTERM(TPARSER& parser, std::uint8_t decimals) const override;
  double RENDER(TPARSER&) const override { return WERT; }

 private:
  explicit TZAHL(std::int16_t start) : TTERMITEM(start, kZahl) {}
};

// A variable, bound to its entry in the parser (raising the entry's use count).
class TVAR final : public TTERMITEM {
 public:
  TVARENTRY* THEVAR = nullptr;
  static TTermPtr INIT(TPARSER& parser, const std::string& text, int first, int last);
  static TTermPtr QUICKINIT(TPARSER& parser, std::int16_t start, const std::string& name);

  void DONE() override;
  void REMOVE() override;
  std::uint8_t GETTYPE() const override { return kVar; }
  TTermPtr COPY() const override;
  TTermPtr DERIVATE(TPARSER& parser, const std::string& varName) const override;
  bool CANPRERENDER() const override { return false; }
  void PRERENDER(TPARSER&) override {}
  bool ISREMOVABLE() const override { return false; }
  void UNPACK() override {}
  std::string GETTERM(TPARSER& parser, std::uint8_t decimals) const override;
  double RENDER(TPARSER& parser) const override;

 private:
  explicit TVAR(std::int16_t start) : TTERMITEM(start, kVar) {}
  void Release();
};

}  // namespace vantrel::engine
