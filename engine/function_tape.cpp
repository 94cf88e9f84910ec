#include "engine/function_tape.h"

#include <cmath>

#include "engine/guarded_math.h"
#include "engine/parser_object.h"

namespace vantrel::engine {

std::shared_ptr<TMemoSlot> TMemoRegistry::Find(const std::string& key) const {
  const auto it = slots_.find(key);
  return it == slots_.end() ? nullptr : it->second.lock();
}

std::shared_ptr<TMemoSlot> TMemoRegistry::Take(const std::string& key) {
  if (auto live = Find(key)) return live;
  // Drop what no program holds any more before growing.
  for (auto it = slots_.begin(); it != slots_.end();) it = it->second.expired() ? slots_.erase(it) : std::next(it);
  auto slot = std::make_shared<TMemoSlot>();
  slots_[key] = slot;
  return slot;
}

namespace {

// Subtrees worth sharing hold a call or a power; their structure is written
// out as a key (everything that decides the value, nothing of the positions).
// Larger trees and keys are left alone: the keys would cost more than they
// save.
constexpr std::size_t kMaxMemoNodes = 20000;
constexpr std::size_t kMaxKeyBytes = 4096;

struct TSubtree {
  std::string key;
  bool costly = false;
  std::size_t nodes = 1;
};

// Subtrees of at least this many nodes are worth sharing even without a call.
constexpr std::size_t kMinSharedNodes = 5;

std::size_t CountNodes(const TTERMITEM& n, std::size_t limit) {
  std::size_t count = 1;
  for (const TTERMITEM* c = n.FIRSTCHILD; c && count <= limit; c = c->NEXTSISTER) count += CountNodes(*c, limit);
  return count;
}

template <typename T>
void AppendBytes(std::string& key, const T& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Fills `subtrees` bottom-up; returns the node's entry.
const TSubtree& Describe(const TTERMITEM& n, std::unordered_map<const TTERMITEM*, TSubtree>& subtrees) {
  TSubtree d;
  d.key += static_cast<char>(n.KIND);
  switch (n.KIND) {
    case kZahl: AppendBytes(d.key, static_cast<const TZAHL&>(n).WERT); break;
    case kVar: AppendBytes(d.key, static_cast<const TVAR&>(n).THEVAR); break;
    case kBracket: {
      const auto funcId = static_cast<const TBRACKET&>(n).FUNCID;
      d.key += static_cast<char>(funcId);
      d.costly = funcId != kFuncNone && funcId != kFuncAbs && funcId != kFuncSqr;
      break;
    }
    case kPlusMinus: d.key += static_cast<char>(static_cast<const TPLUSMINUS&>(n).VORZEICHEN); break;
    case kMalGet:
      d.key += static_cast<char>(static_cast<const TMALGET&>(n).DIVISION);
      d.costly = n.FIRSTCHILD && n.FIRSTCHILD->NEXTSISTER;
      break;
    default: break;
  }
  d.key += '(';
  for (const TTERMITEM* c = n.FIRSTCHILD; c; c = c->NEXTSISTER) {
    const TSubtree& child = Describe(*c, subtrees);
    d.costly = d.costly || child.costly;
    d.nodes += child.nodes;
    if (d.key.size() <= kMaxKeyBytes) d.key += child.key;
    d.key += ',';
  }
  d.key += ')';
  if (d.nodes >= kMinSharedNodes) d.costly = true;
  if (d.key.size() > kMaxKeyBytes) d.costly = false;
  return subtrees[&n] = std::move(d);
}

}  // namespace

// Builds the program and the outcome table while walking the tree. `path_`
// holds, innermost last, each node above the current one with the child the
// walk went through: exactly the nodes a failure passes on its way up.
class TTapeBuilder {
 public:
  explicit TTapeBuilder(TFunctionTape& tape) : tape_(tape) {}

  bool Build(const TTERMITEM& root, TMemoRegistry* memos) {
    if (memos && CountNodes(root, kMaxMemoNodes) <= kMaxMemoNodes) ChooseShared(root, *memos);
    Emit(root);
    Add(TOp::End);
    return ok_;
  }

 private:
  using TOp = TFunctionTape::TOp;
  using TInstruction = TFunctionTape::TInstruction;

  struct TFrame {
    const TTERMITEM* node;
    const TTERMITEM* child;
  };
  struct TState {
    TRaise kind;
    std::uint8_t code;
    std::int16_t position;
    const char* info;
  };

  TFunctionTape& tape_;
  // The subtrees evaluated once per epoch, with their slots.
  std::unordered_map<const TTERMITEM*, TMemoSlot*> shared_;
  std::vector<TFrame> path_;
  int depth_ = 0;
  bool ok_ = true;

  TInstruction& Add(TOp op) {
    tape_.code_.emplace_back();
    tape_.code_.back().op = op;
    return tape_.code_.back();
  }

  static bool IsLeaf(const TTERMITEM& n) { return n.KIND == kZahl || n.KIND == kVar; }

  // The value of a subtree without variables that evaluates without failing
  // (folding leaves such parts where a chain starts with a variable). The tree
  // computes it, so the value is exactly what evaluation would give.
  static bool ConstantValue(const TTERMITEM& n, double& value) {
    if (n.KIND == kZahl) {
      value = static_cast<const TZAHL&>(n).WERT;
      return true;
    }
    if (n.KIND == kVar || !n.CANPRERENDER()) return false;
    TPARSER scratch;
    value = n.RENDER(scratch);
    return scratch.Raised == TRaise::None && scratch.LASTERROR == 0;
  }

  void Pushed() {
    if (++depth_ > TFunctionTape::kMaxStack) ok_ = false;
  }

  // The value of `child` (below `node`) into the accumulator, pushing the
  // value built so far.
  void Operand(const TTERMITEM& node, const TTERMITEM& child) {
    double value;
    if (ConstantValue(child, value)) {
      Pushed();
      Add(TOp::LoadConst).value = value;
    } else if (child.KIND == kVar) {
      Pushed();
      const TVARENTRY* var = static_cast<const TVAR&>(child).THEVAR;
      if (!var) ok_ = false;
      Add(TOp::LoadVar).var = var;
    } else {
      path_.push_back({&node, &child});
      Emit(child);
      path_.pop_back();
    }
  }

  // Combines the accumulator with `child`: a constant or variable directly, an
  // inner node by loading it (which pushes the accumulator) and popping again.
  void Combine(const TTERMITEM& node, const TTERMITEM& child, TOp withConst, TOp withVar, TOp withTop) {
    double value;
    if (ConstantValue(child, value)) {
      Add(withConst).value = value;
    } else if (child.KIND == kVar) {
      const TVARENTRY* var = static_cast<const TVAR&>(child).THEVAR;
      if (!var) ok_ = false;
      Add(withVar).var = var;
    } else {
      Operand(node, child);
      Add(withTop);
      --depth_;
    }
  }

  // What one node does to a failure that comes out of `child`.
  static void Pass(TState& s, const TFrame& f) {
    const std::int16_t at = f.child->START;
    switch (f.node->KIND) {
      case kMalGet:
        if (f.child == f.node->FIRSTCHILD) break;
        if (s.kind == TRaise::Overflow) s = {s.kind, kErrOverflow, at, ""};
        else if (s.kind == TRaise::RangeCheck) s = {s.kind, kErrOutOfRange, at, ""};
        else if (s.kind == TRaise::NegTrunc || s.kind == TRaise::DivByZero) s.position = at;
        break;
      case kPlusMinus:
        if (s.kind == TRaise::FpDivByZero) s.position = at;
        else if (s.kind == TRaise::DivByZero) s = {s.kind, kErrDivByZero, at, ""};
        else if (s.kind == TRaise::Overflow) s = {s.kind, kErrOverflow, at, ""};
        else if (s.kind == TRaise::RangeCheck) s = {s.kind, kErrOutOfRange, at, ""};
        break;
      case kBracket:
        if (s.kind == TRaise::Overflow || s.kind == TRaise::RangeCheck) s.position = at;
        break;
      default: break;
    }
  }

  // Records where a failure that starts as `s` ends: after `own` (the failing
  // node's interception of its own step, if any) and every node of `path_`.
  void Outcome(std::int32_t base, TState s, const TFrame* own) {
    if (own) Pass(s, *own);
    for (auto f = path_.rbegin(); f != path_.rend(); ++f) Pass(s, *f);
    const int code = CodeOfRaise(s.kind);
    if (code >= 0) s.code = static_cast<std::uint8_t>(code);
    tape_.outcomes_[static_cast<std::size_t>(base + TFunctionTape::KindSlot(s.kind))] = {s.code, s.position, s.info};
  }

  std::int32_t NewPlace() {
    const auto base = static_cast<std::int32_t>(tape_.outcomes_.size());
    tape_.outcomes_.resize(tape_.outcomes_.size() + TFunctionTape::kKinds);
    return base;
  }

  // Shares the costly subtrees that occur twice in this tree or already in
  // another program; registers every costly subtree for the programs to come.
  void ChooseShared(const TTERMITEM& root, TMemoRegistry& memos) {
    std::unordered_map<const TTERMITEM*, TSubtree> subtrees;
    Describe(root, subtrees);
    std::unordered_map<std::string_view, int> seen;
    for (const auto& [node, d] : subtrees)
      if (d.costly && node->KIND != kZahl) ++seen[d.key];
    for (const auto& [node, d] : subtrees) {
      if (!d.costly || node->KIND == kZahl) continue;
      const bool elsewhere = memos.Find(d.key) != nullptr;
      std::shared_ptr<TMemoSlot> slot = memos.Take(d.key);
      const bool shared = seen[d.key] > 1 || elsewhere;
      if (shared) shared_[node] = slot.get();
      tape_.memos_.push_back({std::move(slot), shared});
    }
  }

  void Emit(const TTERMITEM& node) {
    const auto shared = shared_.find(&node);
    if (shared == shared_.end()) return EmitUnshared(node);
    const std::size_t load = tape_.code_.size();
    Add(TOp::MemoLoad).memo = shared->second;
    EmitUnshared(node);
    Add(TOp::MemoStore).memo = shared->second;
    tape_.code_[load].fail = static_cast<std::int32_t>(tape_.code_.size());
  }

  void EmitUnshared(const TTERMITEM& node) {
    switch (node.KIND) {
      case kZahl:
      case kVar: Operand(node, node); return;
      case kBracket: EmitSum(static_cast<const TBRACKET&>(node)); return;
      case kPlusMinus: EmitProduct(static_cast<const TPLUSMINUS&>(node)); return;
      case kMalGet: EmitChain(static_cast<const TMALGET&>(node)); return;
      default: ok_ = false; return;
    }
  }

  // s := 0; s := s + c for each child; then the function. 0 + v differs from
  // v only for a negative zero, and (0 + v) + c equals v + c for every
  // constant c other than zero, so the zero is added only where it matters.
  void EmitSum(const TBRACKET& node) {
    const TTERMITEM* first = node.FIRSTCHILD;
    double value;
    bool zeroPending = false;
    if (!first) {
      Pushed();
      Add(TOp::LoadConst).value = 0.0;
    } else if (ConstantValue(*first, value)) {
      Pushed();
      Add(TOp::LoadConst).value = 0.0 + value;
    } else {
      Operand(node, *first);
      zeroPending = true;
    }
    if (first)
      for (const TTERMITEM* c = first->NEXTSISTER; c; c = c->NEXTSISTER) {
        if (zeroPending && !(ConstantValue(*c, value) && value != 0.0)) AddZero();
        zeroPending = false;
        if (!ConstantValue(*c, value) && c->KIND == kPlusMinus && static_cast<const TPLUSMINUS*>(c)->VORZEICHEN)
          Subtract(node, static_cast<const TPLUSMINUS&>(*c));  // s + (-p) is s - p exactly
        else
          Combine(node, *c, TOp::AddConst, TOp::AddVar, TOp::AddTop);
      }
    if (zeroPending) AddZero();
    if (node.FUNCID == kFuncNone) return;
    const bool valid = node.FUNCID < kFuncCount;
    TInstruction& f = Add(valid ? static_cast<TOp>(static_cast<int>(TOp::Sin) + node.FUNCID - 1) : TOp::BadFunction);
    f.funcId = node.FUNCID;
    f.fail = NewPlace();
    const char* info = node.FUNCID == kFuncTan      ? "Tan"
                       : node.FUNCID == kFuncArcSin ? "ArcSin"
                       : node.FUNCID == kFuncArcCos ? "ArcCos"
                       : node.FUNCID == kFuncLn     ? "Ln"
                                                    : "";
    Outcome(f.fail, {TRaise::BadFunctionCall, kErrBadFunctionCall, node.START, info}, nullptr);
    Outcome(f.fail, {TRaise::NegTrunc, kErrNegTrunc, node.START, "Sqrt"}, nullptr);
    Outcome(f.fail, {TRaise::Render, kErrRendering, 0, ""}, nullptr);
  }

  // 0 + v into the accumulator, folded into a variable load just made.
  void AddZero() {
    if (tape_.code_.back().op == TOp::LoadVar)
      tape_.code_.back().op = TOp::LoadVarPlusZero;
    else
      Add(TOp::AddZero);
  }

  // s - (product without its sign) for a summand that is negated.
  void Subtract(const TBRACKET& node, const TPLUSMINUS& summand) {
    const TTERMITEM* only = summand.FIRSTCHILD;
    if (only && !only->NEXTSISTER && only->KIND == kVar && static_cast<const TVAR*>(only)->THEVAR) {
      Add(TOp::SubVar).var = static_cast<const TVAR*>(only)->THEVAR;
      return;
    }
    path_.push_back({&node, &summand});
    EmitProduct(summand, false);
    path_.pop_back();
    Add(TOp::SubTop);
    --depth_;
  }

  // p := 1; p := p * c for each child (1 * v is v exactly); then the sign.
  void EmitProduct(const TPLUSMINUS& node, bool withSign = true) {
    const TTERMITEM* first = node.FIRSTCHILD;
    if (!first) {
      Pushed();
      Add(TOp::LoadConst).value = 1.0;
    } else {
      Operand(node, *first);
      for (const TTERMITEM* c = first->NEXTSISTER; c; c = c->NEXTSISTER)
        Combine(node, *c, TOp::MulConst, TOp::MulVar, TOp::MulTop);
    }
    if (withSign && node.VORZEICHEN) Add(TOp::Negate);
  }

  // v := a1; v := CalcPower(v, ak) for each further operand; then 1 / v.
  void EmitChain(const TMALGET& node) {
    const TTERMITEM* first = node.FIRSTCHILD;
    if (!first) {
      Pushed();
      Add(TOp::LoadConst).value = 1.0;
    } else {
      Operand(node, *first);
      for (const TTERMITEM* c = first->NEXTSISTER; c; c = c->NEXTSISTER) {
        Combine(node, *c, TOp::PowConst, TOp::PowVar, TOp::PowTop);
        TInstruction& power = tape_.code_.back();
        // A small whole exponent goes straight to the product path.
        if (power.op == TOp::PowConst && power.value != 0.0 && std::fabs(power.value) <= kMaxSmallPower &&
            std::trunc(power.value) == power.value) {
          power.op = TOp::PowSmall;
          power.funcId = static_cast<std::uint8_t>(static_cast<std::int8_t>(power.value));
        }
        power.fail = NewPlace();
        const TFrame own{&node, c};
        Outcome(power.fail, {TRaise::DivByZero, kErrDivByZero, 0, ""}, &own);
        Outcome(power.fail, {TRaise::NegTrunc, kErrNegTrunc, 0, "^"}, &own);
        Outcome(power.fail, {TRaise::RangeCheck, 0, -1, ""}, &own);
      }
    }
    if (node.DIVISION) {
      TInstruction& reciprocal = Add(TOp::Reciprocal);
      reciprocal.fail = NewPlace();
      Outcome(reciprocal.fail, {TRaise::DivByZero, kErrDivByZero, first ? first->START : std::int16_t(0), ""},
              nullptr);
    }
  }
};

bool TFunctionTape::HoldsNewlyShared() const {
  for (const TRegistered& r : memos_)
    if (!r.shared && r.slot.use_count() > 1) return true;
  return false;
}

std::unique_ptr<TFunctionTape> TFunctionTape::Compile(const TTERMITEM& root, TMemoRegistry* memos) {
  auto tape = std::make_unique<TFunctionTape>();
  if (!TTapeBuilder(*tape).Build(root, memos)) return nullptr;
  return tape;
}

[[gnu::always_inline]] inline double TFunctionTape::Fail(TPARSER& p, std::int32_t fail, TRaise kind) const {
  const TFailOutcome& o = outcomes_[static_cast<std::size_t>(fail + KindSlot(kind))];
  p.LASTERROR = o.code;
  p.LASTERRORPOS = o.position;
  p.LASTERRORINFO.SetFixed(o.info);
  p.Raised = TRaise::None;
  return 0.0;
}

#define VANTREL_UNLIKELY(x) __builtin_expect(!!(x), 0)

double TFunctionTape::Run(TPARSER& p) const {
  // Threaded dispatch: one indirect jump per instruction, each predicted on
  // its own.
  static void* const kLabels[] = {
      &&LoadConst, &&LoadVar, &&LoadVarPlusZero, &&AddConst, &&AddVar,     &&AddTop,
      &&AddZero,   &&SubVar,  &&SubTop,          &&MulConst, &&MulVar,     &&MulTop,
      &&Negate,    &&PowConst, &&PowSmall, &&PowVar,         &&PowTop,
      &&Sin, &&Cos, &&Tan, &&ArcSin, &&ArcCos, &&ArcTan, &&Abs, &&Sqr, &&Sqrt, &&Ln, &&Exp, &&Int, &&Frac, &&BadFunction,
      &&Reciprocal, &&MemoLoad, &&MemoStore, &&End,
  };
  double stack[kMaxStack + 1];
  double* sp = stack;
  double acc = 0.0;
  const TInstruction* ip = code_.data();
#define NEXT goto* kLabels[static_cast<int>((++ip)->op)]
// After a guarded step: a failure ends the run with this place's outcome.
#define FAIL_IF_RAISED \
  if (VANTREL_UNLIKELY(p.Raised != TRaise::None)) return Fail(p, ip->fail, p.Raised)
  goto* kLabels[static_cast<int>(ip->op)];

LoadConst:
  *sp++ = acc;
  acc = ip->value;
  NEXT;
LoadVar:
  *sp++ = acc;
  acc = ip->var->VALUE;
  NEXT;
LoadVarPlusZero:
  *sp++ = acc;
  acc = 0.0 + ip->var->VALUE;
  NEXT;
AddConst:
  acc += ip->value;
  NEXT;
AddVar:
  acc += ip->var->VALUE;
  NEXT;
AddTop:
  acc = *--sp + acc;
  NEXT;
AddZero:
  acc = 0.0 + acc;
  NEXT;
SubVar:
  acc -= ip->var->VALUE;
  NEXT;
SubTop:
  acc = *--sp - acc;
  NEXT;
MulConst:
  acc *= ip->value;
  NEXT;
MulVar:
  acc *= ip->var->VALUE;
  NEXT;
MulTop:
  acc = *--sp * acc;
  NEXT;
Negate:
  acc = -acc;
  NEXT;
PowConst:
  acc = CalcPower(p, acc, ip->value);
  FAIL_IF_RAISED;
  NEXT;
PowSmall:
  acc = CalcSmallPower(p, acc, static_cast<std::int8_t>(ip->funcId));
  FAIL_IF_RAISED;
  NEXT;
PowVar:
  acc = CalcPower(p, acc, ip->var->VALUE);
  FAIL_IF_RAISED;
  NEXT;
PowTop:
  acc = CalcPower(p, *--sp, acc);
  FAIL_IF_RAISED;
  NEXT;
Sin:
  acc = std::sin(acc);
  NEXT;
Cos:
  acc = std::cos(acc);
  NEXT;
Tan:
  acc = CalcTan(p, acc);
  FAIL_IF_RAISED;
  NEXT;
ArcSin:
  acc = CalcArcSin(p, acc);
  FAIL_IF_RAISED;
  NEXT;
ArcCos:
  acc = CalcArcCos(p, acc);
  FAIL_IF_RAISED;
  NEXT;
ArcTan:
  acc = std::atan(acc);
  NEXT;
Abs:
  acc = std::fabs(acc);
  NEXT;
Sqr:
  acc = acc * acc;
  NEXT;
Sqrt:
  if (VANTREL_UNLIKELY(acc < 0.0)) return Fail(p, ip->fail, TRaise::NegTrunc);
  acc = std::sqrt(acc);
  NEXT;
Ln:
  if (VANTREL_UNLIKELY(acc <= 0.0)) return Fail(p, ip->fail, TRaise::BadFunctionCall);
  acc = std::log(acc);
  NEXT;
Exp:
  acc = std::exp(acc);
  NEXT;
Int:
  acc = std::trunc(acc);
  NEXT;
Frac:
  acc = acc - std::trunc(acc);
  NEXT;
BadFunction:
  ApplyFunction(p, ip->funcId, acc);
  return Fail(p, ip->fail, TRaise::Render);
Reciprocal:
  if (VANTREL_UNLIKELY(acc == 0.0)) return Fail(p, ip->fail, TRaise::DivByZero);
  acc = 1.0 / acc;
  NEXT;
MemoLoad:
  if (ip->memo->epoch == p.Epoch) {
    *sp++ = acc;
    acc = ip->memo->value;
    ip = code_.data() + ip->fail;
    goto* kLabels[static_cast<int>(ip->op)];
  }
  NEXT;
MemoStore:
  ip->memo->epoch = p.Epoch;
  ip->memo->value = acc;
  NEXT;
End:
  return acc;
#undef NEXT
#undef FAIL_IF_RAISED
}

}  // namespace vantrel::engine
