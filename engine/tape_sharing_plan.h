// The sharing plan of the programs of one parser (tape_sharing_plan.cpp):
// which subtrees they have in common get a slot, so that each is computed
// once per setting of the variables.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vantrel::engine {

class TFunctionTape;
class TTERMITEM;

// The value of a subtree at one setting of the variables (TPARSER::Epoch),
// shared by every program that holds the same subtree. A curve evaluates f
// and its derivatives at each x; they repeat the same calls and products many
// times over, and each is computed once.
struct TMemoSlot {
  std::uint64_t epoch = 0;
  double value = 0.0;
  // Its number in the plan: where a block evaluation keeps its values
  // (TBlockState); -1 outside a plan.
  std::int32_t index = -1;
};

// Which subtrees of a parser's programs get a slot. The trees of all live
// programs are merged by structure (everything that decides a value, nothing
// of the positions); a subtree worth sharing gets one when, with the slots
// already given to the subtrees above it, it would still be computed more
// than once per setting of the variables. So a subtree that only ever occurs
// inside one shared subtree costs no checks of its own.
// The programs are then compiled in the order of `roots`; each may rely on
// the ones before it.
class TSharingPlan {
 public:
  explicit TSharingPlan(const std::vector<const TTERMITEM*>& roots);
  // The slot of `node` (a node of one of the planned trees), or null.
  std::shared_ptr<TMemoSlot> SlotOf(const TTERMITEM& node) const;

 private:
  friend class TFunctionTape;
  std::unordered_map<const TTERMITEM*, std::shared_ptr<TMemoSlot>> slots_;
  // What the programs compiled so far hold for the next: the slots surely
  // current once all of them completed, the slots they use at all, and where
  // each records completing.
  struct TProvision {
    std::unordered_set<const TMemoSlot*> current;
    std::unordered_set<const TMemoSlot*> seen;  // every slot they use
    std::vector<std::shared_ptr<TMemoSlot>> done;
    std::vector<TFunctionTape*> tapes;  // while they are compiled
  };
  TProvision provision_;
  std::int32_t slotCount_ = 0;  // slots numbered so far
};

// The value of a subtree without variables that evaluates without failing
// (folding leaves such parts where a chain starts with a variable). The tree
// computes it, so the value is exactly what evaluation would give. The plan
// and the compiler both treat such a subtree as its value.
bool ConstantValue(const TTERMITEM& n, double& value);

}  // namespace vantrel::engine
