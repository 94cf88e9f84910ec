// The compiler: a stored tree into the program of a TFunctionTape, with the
// outcome of every place that can fail.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "common/invariant.h"
#include "engine/function_tape.h"
#include "engine/guarded_math.h"
#include "engine/parser_object.h"

namespace vantrel::engine {

// Builds the program and the outcome table while walking the tree. `path_`
// holds, innermost last, each node above the current one with the child the
// walk went through: exactly the nodes a failure passes on its way up.
class TTapeBuilder {
 public:
  // Builds into `code`; `current` holds the slots surely current at the
  // start, and after building those surely current at the end.
  // With `seen`, the code runs only after programs that use just those
  // slots; others cannot be current at its start.
  TTapeBuilder(TFunctionTape& tape, std::vector<TFunctionTape::TInstruction>& code, const TSharingPlan* plan,
               std::unordered_set<const TMemoSlot*> current, const std::unordered_set<const TMemoSlot*>* seen = nullptr)
      : tape_(tape), code_(code), plan_(plan), current_(std::move(current)), unseen_(seen) {}

  bool Build(const TTERMITEM& root) {
    Emit(root);
    Add(TOp::End);
    return ok_;
  }

  const std::unordered_set<const TMemoSlot*>& CurrentAtEnd() const { return current_; }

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
  std::vector<TInstruction>& code_;
  const TSharingPlan* plan_;
  // The slots whose value is surely current at the point being emitted.
  std::unordered_set<const TMemoSlot*> current_;
  // The slots that may be current at the start at all (null: any).
  const std::unordered_set<const TMemoSlot*>* unseen_;
  std::vector<TFrame> path_;
  int depth_ = 0;
  bool ok_ = true;

  TInstruction& Add(TOp op) {
    code_.emplace_back();
    code_.back().op = op;
    return code_.back();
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
      VANTREL_ASSERT(!code_.empty());
      TInstruction& last = code_.back();  // the operand before: never empty here
      if (withVar == TOp::MulVar && last.op == TOp::LoadConst) {
        // c * v in one step: the product alone is rounded, as before.
        last.op = TOp::LoadScaledVar;
        last.var = var;
      } else {
        Add(withVar).var = var;
      }
    } else {
      const std::size_t start = code_.size();
      Operand(node, child);
      TInstruction& last = code_.back();
      if (code_.size() == start + 1 && last.op == TOp::SlotLoad && (withTop == TOp::MulTop || withTop == TOp::AddTop)) {
        // A value read from a slot combines in place, without the stack.
        last.op = withTop == TOp::MulTop ? TOp::MulSlot : TOp::AddSlot;
      } else if (code_.size() == start + 1 && last.op == TOp::SlotLoadNegated && withTop == TOp::MulTop) {
        last.op = TOp::MulNegSlot;
      } else if (last.op == TOp::MulTop && withTop == TOp::AddTop) {
        // a + b * c in one step, rounded after the product and after the sum.
        last.op = TOp::MulAddTop;
      } else {
        Add(withTop);
      }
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

  // A shared subtree: read where this run surely has its value already,
  // else checked, and computed and stored when it is not current. Past its
  // code the value is current either way (a failure ends the run); what was
  // stored inside may have been skipped.
  void Emit(const TTERMITEM& node) {
    std::shared_ptr<TMemoSlot> slot = plan_ ? plan_->SlotOf(node) : nullptr;
    if (!slot) return EmitUnshared(node);
    TMemoSlot* const memo = slot.get();
    if (current_.count(memo)) {
      Pushed();
      Add(TOp::SlotLoad).memo = memo;
      tape_.memos_.push_back(std::move(slot));
      return;
    }
    if (unseen_ && !unseen_->count(memo)) {
      // No program that ran before computes it: no check, and what is
      // stored inside stays current past it.
      EmitUnshared(node);
      current_.insert(memo);
      Add(TOp::MemoStore).memo = memo;
      tape_.memos_.push_back(std::move(slot));
      return;
    }
    const std::size_t load = code_.size();
    Add(TOp::MemoLoad).memo = memo;
    const auto before = current_;
    EmitUnshared(node);
    current_ = before;
    current_.insert(memo);
    Add(TOp::MemoStore).memo = memo;
    tape_.memos_.push_back(std::move(slot));
    code_[load].fail = static_cast<std::int32_t>(code_.size());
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
  // v only for a negative zero, so (0 + a) + b is 0 + (a + b): the zero is
  // added once after the last summand, and not at all once a constant other
  // than zero was added (the sum cannot be -0 then).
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
        if (ConstantValue(*c, value) && value != 0.0) zeroPending = false;
        if (!ConstantValue(*c, value) && c->KIND == kPlusMinus && static_cast<const TPLUSMINUS*>(c)->VORZEICHEN)
          Subtract(node, static_cast<const TPLUSMINUS&>(*c));  // s + (-p) is s - p exactly
        else Combine(node, *c, TOp::AddConst, TOp::AddVar, TOp::AddTop);
      }
    if (zeroPending && !IgnoresSignOfZero(node.FUNCID)) AddZero();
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

  // False when the accumulator cannot hold -0 after the last instruction,
  // the only value that 0 + v changes.
  bool MayBeNegativeZero() const {
    std::size_t i = code_.size();
    // After a shared subtree the value is the subtree's, stored or loaded.
    while (i > 0 && code_[i - 1].op == TOp::MemoStore) --i;
    if (i == 0) return true;
    const TInstruction& last = code_[i - 1];
    switch (last.op) {
      case TOp::LoadVarPlusZero:
      case TOp::AddZero:
      case TOp::AddTopPlusZero:
      case TOp::SubTopPlusZero:
      case TOp::MulTopPlusZero:
      case TOp::MulAddTopPlusZero:
      case TOp::Cos:
      case TOp::Abs:
      case TOp::Sqr:
      case TOp::Exp:
      case TOp::Frac:
      case TOp::ArcCos: return false;
      case TOp::LoadConst:
      case TOp::AddConst: return last.value == 0.0 && std::signbit(last.value);
      case TOp::LoadVar:
      case TOp::LoadScaledVar:
      case TOp::AddVar:
      case TOp::AddTop:
      case TOp::SubVar:
      case TOp::SubTop:
      case TOp::MulConst:
      case TOp::MulVar:
      case TOp::MulTop:
      case TOp::Negate:
      case TOp::PowConst:
      case TOp::PowSmall:
      case TOp::PowVar:
      case TOp::PowTop:
      case TOp::VarPowSmall:
      case TOp::Sin:
      case TOp::Tan:
      case TOp::ArcSin:
      case TOp::ArcTan:
      case TOp::Sqrt:
      case TOp::Ln:
      case TOp::Int:
      case TOp::BadFunction:
      case TOp::Reciprocal:
      case TOp::MemoLoad:
      case TOp::SlotLoad:
      case TOp::SlotLoadNegated:
      case TOp::MulSlot:
      case TOp::MulNegSlot:
      case TOp::AddSlot:
      case TOp::MulAddTop:
      case TOp::MemoStore:
      case TOp::End: return true;
    }
    return true;
  }

  // Functions that give the same for +0 and -0 (and fail alike).
  static bool IgnoresSignOfZero(std::uint8_t funcId) {
    return funcId == kFuncCos || funcId == kFuncAbs || funcId == kFuncSqr || funcId == kFuncLn || funcId == kFuncExp ||
           funcId == kFuncFrac || funcId == kFuncArcCos;
  }

  // 0 + v into the accumulator, folded into the step just made where one
  // does both.
  void AddZero() {
    if (!MayBeNegativeZero()) return;
    TOp& last = code_.back().op;
    if (last == TOp::LoadVar) last = TOp::LoadVarPlusZero;
    else if (last == TOp::AddTop) last = TOp::AddTopPlusZero;
    else if (last == TOp::SubTop) last = TOp::SubTopPlusZero;
    else if (last == TOp::MulTop) last = TOp::MulTopPlusZero;
    else if (last == TOp::MulAddTop) last = TOp::MulAddTopPlusZero;
    else Add(TOp::AddZero);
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
    if (withSign && node.VORZEICHEN) {
      if (code_.back().op == TOp::SlotLoad) code_.back().op = TOp::SlotLoadNegated;
      else Add(TOp::Negate);
    }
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
        TInstruction& power = code_.back();
        // A small whole exponent goes straight to the product path.
        if (power.op == TOp::PowConst && power.value != 0.0 && std::fabs(power.value) <= kMaxSmallPower &&
            std::trunc(power.value) == power.value) {
          power.op = TOp::PowSmall;
          power.funcId = static_cast<std::uint8_t>(static_cast<std::int8_t>(power.value));
        }
        power.fail = NewPlace();
        // v ^ n for a variable v in one step.
        if (power.op == TOp::PowSmall && code_.size() >= 2 && code_[code_.size() - 2].op == TOp::LoadVar) {
          TInstruction& load = code_[code_.size() - 2];
          load.op = TOp::VarPowSmall;
          load.funcId = power.funcId;
          load.fail = power.fail;
          code_.pop_back();
        }
        const TFrame own{&node, c};
        Outcome(power.fail, {TRaise::DivByZero, kErrDivByZero, 0, ""}, &own);
        Outcome(power.fail, {TRaise::NegTrunc, kErrNegTrunc, 0, "^"}, &own);
        Outcome(power.fail, {TRaise::RangeCheck, 0, -1, ""}, &own);
      }
    }
    if (node.DIVISION) {
      TInstruction& reciprocal = Add(TOp::Reciprocal);
      reciprocal.fail = NewPlace();
      Outcome(reciprocal.fail, {TRaise::DivByZero, kErrDivByZero, first ? first->START : std::int16_t(0), ""}, nullptr);
    }
  }
};

std::unique_ptr<TFunctionTape> TFunctionTape::Compile(const TTERMITEM& root, TSharingPlan* plan) {
  auto tape = std::make_unique<TFunctionTape>();
  TTapeBuilder checked(*tape, tape->code_, plan, {});
  if (!checked.Build(root)) return nullptr;
  tape->blockDepth_ = StackDepth(tape->code_);
  if (!plan) {
    VANTREL_ASSERT(tape->WellFormed(tape->code_));
    return tape;
  }
  // The programs compiled before this one (a curve runs them first at each
  // x): when all of them completed at this setting of the variables, the
  // slots they surely made current need no check and no code here.
  TSharingPlan::TProvision& provision = plan->provision_;
  if (!provision.done.empty() && !provision.current.empty()) {
    TTapeBuilder after(*tape, tape->after_, plan, provision.current, &provision.seen);
    if (after.Build(root)) {
      tape->providers_ = provision.done;
      for (TFunctionTape* provider : provision.tapes) provider->recordsDone_ = true;
    } else {
      tape->after_.clear();
    }
  }
  provision.tapes.push_back(tape.get());
  provision.current.insert(checked.CurrentAtEnd().begin(), checked.CurrentAtEnd().end());
  for (const auto& slot : tape->memos_) provision.seen.insert(slot.get());
  tape->done_->index = plan->slotCount_++;
  provision.done.push_back(tape->done_);
  tape->blockDepth_ = std::max(tape->blockDepth_, StackDepth(tape->after_));
  tape->slotEnd_ = tape->done_->index + 1;
  for (const auto& slot : tape->memos_) tape->slotEnd_ = std::max(tape->slotEnd_, slot->index + 1);
  for (const auto& slot : tape->providers_) tape->slotEnd_ = std::max(tape->slotEnd_, slot->index + 1);
  VANTREL_ASSERT(tape->WellFormed(tape->code_) && (tape->after_.empty() || tape->WellFormed(tape->after_)));
  return tape;
}

int TFunctionTape::StackEffect(TOp op) {
  switch (op) {
    case TOp::LoadConst:
    case TOp::LoadVar:
    case TOp::LoadVarPlusZero:
    case TOp::LoadScaledVar:
    case TOp::VarPowSmall:
    case TOp::SlotLoad:
    case TOp::SlotLoadNegated: return 1;
    case TOp::AddTop:
    case TOp::SubTop:
    case TOp::MulTop:
    case TOp::AddTopPlusZero:
    case TOp::SubTopPlusZero:
    case TOp::MulTopPlusZero:
    case TOp::PowTop: return -1;
    case TOp::MulAddTop:
    case TOp::MulAddTopPlusZero: return -2;
    // No default: a new operation must state its effect here (-Wswitch).
    case TOp::AddConst:
    case TOp::AddVar:
    case TOp::AddZero:
    case TOp::SubVar:
    case TOp::MulConst:
    case TOp::MulVar:
    case TOp::Negate:
    case TOp::PowConst:
    case TOp::PowSmall:
    case TOp::PowVar:
    case TOp::Sin:
    case TOp::Cos:
    case TOp::Tan:
    case TOp::ArcSin:
    case TOp::ArcCos:
    case TOp::ArcTan:
    case TOp::Abs:
    case TOp::Sqr:
    case TOp::Sqrt:
    case TOp::Ln:
    case TOp::Exp:
    case TOp::Int:
    case TOp::Frac:
    case TOp::BadFunction:
    case TOp::Reciprocal:
    case TOp::MemoLoad:
    case TOp::MulSlot:
    case TOp::MulNegSlot:
    case TOp::AddSlot:
    case TOp::MemoStore:
    case TOp::End: return 0;
  }
  return 0;
}

int TFunctionTape::StackDepth(const std::vector<TInstruction>& code) {
  int depth = 0, deepest = 0;
  for (const auto& in : code) {
    depth += StackEffect(in.op);
    deepest = std::max(deepest, depth);
  }
  // A current shared value is pushed where its code would start.
  return deepest + 1;
}

bool TFunctionTape::WellFormed(const std::vector<TInstruction>& code) const {
  if (code.empty() || code.back().op != TOp::End) return false;
  int depth = 0;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const TInstruction& in = code[i];
    depth += StackEffect(in.op);
    switch (in.op) {
      case TOp::End:
        if (i + 1 != code.size()) return false;
        break;
      case TOp::LoadVar:
      case TOp::LoadVarPlusZero:
      case TOp::LoadScaledVar:
      case TOp::AddVar:
      case TOp::SubVar:
      case TOp::MulVar:
        if (!in.var) return false;
        break;
      case TOp::MemoLoad:
        // Jumps to just past the MemoStore of its subtree.
        if (in.fail <= static_cast<std::int32_t>(i) || in.fail >= static_cast<std::int32_t>(code.size()) ||
            code[static_cast<std::size_t>(in.fail) - 1].op != TOp::MemoStore ||
            code[static_cast<std::size_t>(in.fail) - 1].memo != in.memo)
          return false;
        [[fallthrough]];
      case TOp::SlotLoad:
      case TOp::SlotLoadNegated:
      case TOp::MulSlot:
      case TOp::MulNegSlot:
      case TOp::AddSlot:
      case TOp::MemoStore:
        if (!in.memo || in.memo->index < 0 || in.memo->index >= slotEnd_) return false;
        break;
      case TOp::VarPowSmall:
      case TOp::PowVar:
        if (!in.var) return false;
        [[fallthrough]];
      case TOp::PowConst:
      case TOp::PowSmall:
      case TOp::PowTop:
      case TOp::Tan:
      case TOp::ArcSin:
      case TOp::ArcCos:
      case TOp::Sqrt:
      case TOp::Ln:
      case TOp::BadFunction:
      case TOp::Reciprocal:
        if (in.fail < 0 || static_cast<std::size_t>(in.fail) + kKinds > outcomes_.size()) return false;
        break;
      // Neither an operand nor a place that can fail.
      case TOp::LoadConst:
      case TOp::AddConst:
      case TOp::AddTop:
      case TOp::AddZero:
      case TOp::SubTop:
      case TOp::MulConst:
      case TOp::MulTop:
      case TOp::AddTopPlusZero:
      case TOp::SubTopPlusZero:
      case TOp::MulTopPlusZero:
      case TOp::Negate:
      case TOp::Sin:
      case TOp::Cos:
      case TOp::ArcTan:
      case TOp::Abs:
      case TOp::Sqr:
      case TOp::Exp:
      case TOp::Int:
      case TOp::Frac:
      case TOp::MulAddTop:
      case TOp::MulAddTopPlusZero: break;
    }
  }
  return depth == 1 && StackDepth(code) <= kMaxStack + 1;
}

std::string TFunctionTape::Listing() const {
  std::string text;
  for (std::size_t i = 0; i < code_.size(); ++i) {
    const TInstruction& in = code_[i];
    text += std::to_string(i) + " ";
    text += kTapeOpNames[static_cast<std::size_t>(in.op)];
    switch (in.op) {
      case TOp::LoadConst:
      case TOp::AddConst:
      case TOp::MulConst:
      case TOp::PowConst:
      case TOp::LoadScaledVar: text += " " + std::to_string(in.value); break;
      case TOp::PowSmall:
      case TOp::VarPowSmall: text += " " + std::to_string(static_cast<std::int8_t>(in.funcId)); break;
      case TOp::MemoLoad: text += " ->" + std::to_string(in.fail); break;
      case TOp::LoadVar:
      case TOp::LoadVarPlusZero:
      case TOp::AddVar:
      case TOp::AddTop:
      case TOp::AddZero:
      case TOp::SubVar:
      case TOp::SubTop:
      case TOp::MulVar:
      case TOp::MulTop:
      case TOp::AddTopPlusZero:
      case TOp::SubTopPlusZero:
      case TOp::MulTopPlusZero:
      case TOp::Negate:
      case TOp::PowVar:
      case TOp::PowTop:
      case TOp::Sin:
      case TOp::Cos:
      case TOp::Tan:
      case TOp::ArcSin:
      case TOp::ArcCos:
      case TOp::ArcTan:
      case TOp::Abs:
      case TOp::Sqr:
      case TOp::Sqrt:
      case TOp::Ln:
      case TOp::Exp:
      case TOp::Int:
      case TOp::Frac:
      case TOp::BadFunction:
      case TOp::Reciprocal:
      case TOp::SlotLoad:
      case TOp::SlotLoadNegated:
      case TOp::MulSlot:
      case TOp::MulNegSlot:
      case TOp::AddSlot:
      case TOp::MulAddTop:
      case TOp::MulAddTopPlusZero:
      case TOp::MemoStore:
      case TOp::End: break;
    }
    text += "\n";
  }
  return text;
}

}  // namespace vantrel::engine
