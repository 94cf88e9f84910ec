#include "engine/function_tape.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/guarded_math.h"
#include "engine/parser_object.h"

namespace vantrel::engine {

namespace {

// Beyond this many nodes in all programs together nothing is shared:
// planning would cost more than it saves.
constexpr std::size_t kMaxMemoNodes = 100000;
// Rough costs in steps of the program: a call of a library function or a
// power, and a shared value read again (its check and the jump past its code).
constexpr std::uint32_t kCallWork = 20;
constexpr std::uint32_t kSharedWork = 2;
// A slot pays off where the work it saves is at least this.
constexpr std::uint32_t kMinSharedWork = 4;

std::size_t CountNodes(const TTERMITEM& n, std::size_t limit) {
  std::size_t count = 1;
  for (const TTERMITEM* c = n.FIRSTCHILD; c && count <= limit; c = c->NEXTSISTER) count += CountNodes(*c, limit);
  return count;
}

// The value of a subtree without variables that evaluates without failing
// (folding leaves such parts where a chain starts with a variable). The tree
// computes it, so the value is exactly what evaluation would give.
bool ConstantValue(const TTERMITEM& n, double& value) {
  if (n.KIND == kZahl) {
    value = static_cast<const TZAHL&>(n).WERT;
    return true;
  }
  if (n.KIND == kVar || !n.CANPRERENDER()) return false;
  TPARSER scratch;
  value = n.RENDER(scratch);
  return scratch.Raised == TRaise::None && scratch.LASTERROR == 0;
}

template <typename T>
void AppendBytes(std::string& key, const T& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The distinct values of the subtrees of some trees, numbered so that every
// subtree comes after its children. Subtrees are told apart by structure,
// except where different structures surely give the same value whenever
// they succeed: a part without variables is its value, and the two operands
// of a sum or product of two may come in either order (IEEE addition and
// multiplication commute). Which of two such forms fails first may differ;
// a failure is never shared, so each program still reports its own.
class TMergedTrees {
 public:
  struct TDistinct {
    std::vector<std::uint32_t> children;  // with repeats
    bool constant = false;
    std::uint32_t work = 0;  // of this node alone
  };
  std::vector<TDistinct> distinct;
  std::unordered_map<const TTERMITEM*, std::uint32_t> idOf;

  std::uint32_t Add(const TTERMITEM& n) {
    std::string key(1, static_cast<char>(n.KIND));
    TDistinct d;
    d.constant = n.KIND != kVar;
    for (const TTERMITEM* c = n.FIRSTCHILD; c; c = c->NEXTSISTER) {
      const std::uint32_t child = Add(*c);
      d.children.push_back(child);
      d.constant = d.constant && distinct[child].constant;
    }
    double value;
    if (d.constant && ConstantValue(n, value)) {
      key.assign(1, static_cast<char>(kZahl));
      AppendBytes(key, value);
      return Number(n, std::move(key), {.children = {}, .constant = true, .work = 0});
    }
    switch (n.KIND) {
      case kZahl: AppendBytes(key, static_cast<const TZAHL&>(n).WERT); break;
      case kVar: AppendBytes(key, static_cast<const TVAR&>(n).THEVAR); break;
      case kBracket: {
        const auto funcId = static_cast<const TBRACKET&>(n).FUNCID;
        key += static_cast<char>(funcId);
        if (funcId != kFuncNone && funcId != kFuncAbs && funcId != kFuncSqr) d.work += kCallWork;
        break;
      }
      case kPlusMinus: key += static_cast<char>(static_cast<const TPLUSMINUS&>(n).VORZEICHEN); break;
      case kMalGet:
        key += static_cast<char>(static_cast<const TMALGET&>(n).DIVISION);
        if (!d.children.empty()) d.work += kCallWork * static_cast<std::uint32_t>(d.children.size() - 1);
        break;
      default: break;
    }
    const bool commutes = (n.KIND == kPlusMinus || n.KIND == kBracket) && d.children.size() == 2;
    std::vector<std::uint32_t> order = d.children;
    if (commutes && order[0] > order[1]) std::swap(order[0], order[1]);
    for (std::uint32_t child : order) AppendBytes(key, child);
    d.work += static_cast<std::uint32_t>(d.children.size());
    return Number(n, std::move(key), std::move(d));
  }

 private:
  std::uint32_t Number(const TTERMITEM& n, std::string key, TDistinct d) {
    const auto [it, added] = ids_.try_emplace(std::move(key), static_cast<std::uint32_t>(distinct.size()));
    if (added) distinct.push_back(std::move(d));
    idOf[&n] = it->second;
    return it->second;
  }

  std::unordered_map<std::string, std::uint32_t> ids_;
};

}  // namespace

TSharingPlan::TSharingPlan(const std::vector<const TTERMITEM*>& roots) {
  std::size_t nodes = 0;
  for (const TTERMITEM* root : roots) nodes += CountNodes(*root, kMaxMemoNodes);
  if (nodes > kMaxMemoNodes) return;
  TMergedTrees merged;
  std::vector<std::uint32_t> rootIds;
  for (const TTERMITEM* root : roots) rootIds.push_back(merged.Add(*root));
  // A subtree gets a slot where it would be computed more than once per
  // setting of the variables when every program runs once, and the work it
  // saves (its own, with shared values below it read again) pays for the
  // slot. Dropping a slot lets its children be computed more often, so the
  // choice is made again until it holds. A failing part without variables
  // fails every time: nothing to share there.
  const std::size_t count = merged.distinct.size();
  std::vector<bool> candidate(count), slotted(count);
  for (std::size_t id = 0; id < count; ++id)
    candidate[id] = !merged.distinct[id].constant && !merged.distinct[id].children.empty();
  std::vector<std::uint64_t> computed(count);
  std::vector<std::uint64_t> work(count);
  for (bool changed = true; changed;) {
    // Parents first: a shared parent computes its children once, any other
    // as often as it is computed itself.
    std::fill(computed.begin(), computed.end(), 0);
    for (std::uint32_t id : rootIds) ++computed[id];
    for (std::size_t id = count; id-- > 0;) {
      slotted[id] = candidate[id] && computed[id] > 1;
      const std::uint64_t times = slotted[id] ? 1 : computed[id];
      for (std::uint32_t child : merged.distinct[id].children) computed[child] += times;
    }
    changed = false;
    for (std::size_t id = 0; id < count; ++id) {
      work[id] = merged.distinct[id].work;
      for (std::uint32_t child : merged.distinct[id].children) work[id] += slotted[child] ? kSharedWork : work[child];
      if (slotted[id] && work[id] < kMinSharedWork) candidate[id] = false, changed = true;
    }
  }
  std::vector<std::shared_ptr<TMemoSlot>> slotOfId(count);
  for (std::size_t id = 0; id < count; ++id)
    if (slotted[id]) {
      slotOfId[id] = std::make_shared<TMemoSlot>();
      slotOfId[id]->index = slotCount_++;
    }
  for (const auto& [node, id] : merged.idOf)
    if (slotOfId[id]) slots_.emplace(node, slotOfId[id]);
}

std::shared_ptr<TMemoSlot> TSharingPlan::SlotOf(const TTERMITEM& node) const {
  const auto it = slots_.find(&node);
  return it == slots_.end() ? nullptr : it->second;
}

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
               std::unordered_set<const TMemoSlot*> current,
               const std::unordered_set<const TMemoSlot*>* seen = nullptr)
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

  static bool IsLeaf(const TTERMITEM& n) { return n.KIND == kZahl || n.KIND == kVar; }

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
        else
          Combine(node, *c, TOp::AddConst, TOp::AddVar, TOp::AddTop);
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
      case TOp::LoadVarPlusZero: case TOp::AddZero: case TOp::AddTopPlusZero: case TOp::SubTopPlusZero:
      case TOp::MulTopPlusZero: case TOp::MulAddTopPlusZero: case TOp::Cos: case TOp::Abs: case TOp::Sqr:
      case TOp::Exp: case TOp::Frac: case TOp::ArcCos:
        return false;
      case TOp::LoadConst: case TOp::AddConst:
        return last.value == 0.0 && std::signbit(last.value);
      default: return true;
    }
  }

  // Functions that give the same for +0 and -0 (and fail alike).
  static bool IgnoresSignOfZero(std::uint8_t funcId) {
    return funcId == kFuncCos || funcId == kFuncAbs || funcId == kFuncSqr || funcId == kFuncLn ||
           funcId == kFuncExp || funcId == kFuncFrac || funcId == kFuncArcCos;
  }

  // 0 + v into the accumulator, folded into the step just made where one
  // does both.
  void AddZero() {
    if (!MayBeNegativeZero()) return;
    TOp& last = code_.back().op;
    if (last == TOp::LoadVar)
      last = TOp::LoadVarPlusZero;
    else if (last == TOp::AddTop)
      last = TOp::AddTopPlusZero;
    else if (last == TOp::SubTop)
      last = TOp::SubTopPlusZero;
    else if (last == TOp::MulTop)
      last = TOp::MulTopPlusZero;
    else if (last == TOp::MulAddTop)
      last = TOp::MulAddTopPlusZero;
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
    if (withSign && node.VORZEICHEN) {
      if (code_.back().op == TOp::SlotLoad)
        code_.back().op = TOp::SlotLoadNegated;
      else
        Add(TOp::Negate);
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
      Outcome(reciprocal.fail, {TRaise::DivByZero, kErrDivByZero, first ? first->START : std::int16_t(0), ""},
              nullptr);
    }
  }
};

std::unique_ptr<TFunctionTape> TFunctionTape::Compile(const TTERMITEM& root, TSharingPlan* plan) {
  auto tape = std::make_unique<TFunctionTape>();
  TTapeBuilder checked(*tape, tape->code_, plan, {});
  if (!checked.Build(root)) return nullptr;
  tape->blockDepth_ = StackDepth(tape->code_);
  if (!plan) return tape;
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
  return tape;
}

int TFunctionTape::StackDepth(const std::vector<TInstruction>& code) {
  int depth = 0, deepest = 0;
  for (const auto& in : code) {
    switch (in.op) {
      case TOp::LoadConst: case TOp::LoadVar: case TOp::LoadVarPlusZero: case TOp::LoadScaledVar:
      case TOp::VarPowSmall: case TOp::SlotLoad: case TOp::SlotLoadNegated:
        ++depth;
        break;
      case TOp::AddTop: case TOp::SubTop: case TOp::MulTop: case TOp::AddTopPlusZero: case TOp::SubTopPlusZero:
      case TOp::MulTopPlusZero: case TOp::PowTop:
        --depth;
        break;
      case TOp::MulAddTop: case TOp::MulAddTopPlusZero: depth -= 2; break;
      default: break;
    }
    deepest = std::max(deepest, depth);
  }
  // A current shared value is pushed where its code would start.
  return deepest + 1;
}

[[gnu::always_inline]] inline double TFunctionTape::Fail(TPARSER& p, std::int32_t fail, TRaise kind) const {
  const TFailOutcome& o = outcomes_[static_cast<std::size_t>(fail + KindSlot(kind))];
  p.LASTERROR = o.code;
  p.LASTERRORPOS = o.position;
  p.LASTERRORINFO.SetFixed(o.info);
  p.Raised = TRaise::None;
  return 0.0;
}

std::string TFunctionTape::Listing() const {
  static const char* const kNames[] = {
      "LoadConst", "LoadVar", "LoadVarPlusZero", "LoadScaledVar", "AddConst", "AddVar", "AddTop", "AddZero", "SubVar",
      "SubTop", "MulConst", "MulVar", "MulTop", "AddTopPlusZero", "SubTopPlusZero", "MulTopPlusZero", "Negate", "PowConst", "PowSmall", "PowVar", "PowTop", "VarPowSmall",
      "Sin", "Cos", "Tan", "ArcSin", "ArcCos", "ArcTan", "Abs", "Sqr", "Sqrt", "Ln", "Exp", "Int", "Frac", "BadFunction",
      "Reciprocal", "MemoLoad", "SlotLoad", "SlotLoadNegated", "MulSlot", "MulNegSlot", "AddSlot",
      "MulAddTop", "MulAddTopPlusZero", "MemoStore", "End"};
  std::string text;
  for (std::size_t i = 0; i < code_.size(); ++i) {
    const TInstruction& in = code_[i];
    text += std::to_string(i) + " " + kNames[static_cast<int>(in.op)];
    switch (in.op) {
      case TOp::LoadConst: case TOp::AddConst: case TOp::MulConst: case TOp::PowConst: case TOp::LoadScaledVar:
        text += " " + std::to_string(in.value); break;
      case TOp::PowSmall: case TOp::VarPowSmall: text += " " + std::to_string(static_cast<std::int8_t>(in.funcId)); break;
      case TOp::MemoLoad: text += " ->" + std::to_string(in.fail); break;
      default: break;
    }
    text += "\n";
  }
  return text;
}

#define VANTREL_UNLIKELY(x) __builtin_expect(!!(x), 0)

double TFunctionTape::Run(TPARSER& p) const {
  // Threaded dispatch: one indirect jump per instruction, each predicted on
  // its own.
  static void* const kLabels[] = {
      &&LoadConst, &&LoadVar, &&LoadVarPlusZero, &&LoadScaledVar, &&AddConst, &&AddVar, &&AddTop,
      &&AddZero,   &&SubVar,  &&SubTop,          &&MulConst, &&MulVar,     &&MulTop,
      &&AddTopPlusZero, &&SubTopPlusZero, &&MulTopPlusZero,
      &&Negate,    &&PowConst, &&PowSmall, &&PowVar,         &&PowTop,     &&VarPowSmall,
      &&Sin, &&Cos, &&Tan, &&ArcSin, &&ArcCos, &&ArcTan, &&Abs, &&Sqr, &&Sqrt, &&Ln, &&Exp, &&Int, &&Frac, &&BadFunction,
      &&Reciprocal, &&MemoLoad, &&SlotLoad, &&SlotLoadNegated, &&MulSlot, &&MulNegSlot, &&AddSlot,
      &&MulAddTop, &&MulAddTopPlusZero, &&MemoStore, &&End,
  };
  double stack[kMaxStack + 1];
  double* sp = stack;
  double acc = 0.0;
  // Nothing in a run changes the variables.
  const std::uint64_t epoch = p.Epoch;
  const TInstruction* code = code_.data();
  if (!after_.empty()) {
    bool providersDone = true;
    for (const auto& done : providers_) providersDone = providersDone && done->epoch == epoch;
    if (providersDone) code = after_.data();
  }
  const TInstruction* ip = code;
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
LoadScaledVar:
  *sp++ = acc;
  acc = ip->value * ip->var->VALUE;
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
AddTopPlusZero:
  acc = 0.0 + (*--sp + acc);
  NEXT;
SubTopPlusZero:
  acc = 0.0 + (*--sp - acc);
  NEXT;
MulTopPlusZero:
  acc = 0.0 + *--sp * acc;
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
VarPowSmall:
  *sp++ = acc;
  acc = CalcSmallPower(p, ip->var->VALUE, static_cast<std::int8_t>(ip->funcId));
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
  if (ip->memo->epoch == epoch) {
    *sp++ = acc;
    acc = ip->memo->value;
    ip = code + ip->fail;
    goto* kLabels[static_cast<int>(ip->op)];
  }
  NEXT;
SlotLoad:
  *sp++ = acc;
  acc = ip->memo->value;
  NEXT;
SlotLoadNegated:
  *sp++ = acc;
  acc = -ip->memo->value;
  NEXT;
MulSlot:
  acc = acc * ip->memo->value;
  NEXT;
MulNegSlot:
  acc = acc * -ip->memo->value;
  NEXT;
MulAddTop:
  sp -= 2;
  acc = sp[0] + sp[1] * acc;
  NEXT;
MulAddTopPlusZero:
  sp -= 2;
  acc = 0.0 + (sp[0] + sp[1] * acc);
  NEXT;
AddSlot:
  acc = acc + ip->memo->value;
  NEXT;
MemoStore:
  ip->memo->epoch = epoch;
  ip->memo->value = acc;
  NEXT;
End:
  if (recordsDone_) done_->epoch = epoch;
  return acc;
#undef NEXT
#undef FAIL_IF_RAISED
}

}  // namespace vantrel::engine
