// The sharing plan: which subtrees of a parser's programs get a slot, so
// that a value they have in common is computed once per setting of the
// variables.
#include "engine/tape_sharing_plan.h"

#include <algorithm>
#include <string>

#include "common/invariant.h"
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
    // The planning runs over the ids in order: children before parents.
    for (std::uint32_t child : d.children) VANTREL_ASSERT(child < distinct.size());
    if (added) distinct.push_back(std::move(d));
    idOf[&n] = it->second;
    return it->second;
  }

  std::unordered_map<std::string, std::uint32_t> ids_;
};

}  // namespace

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

}  // namespace vantrel::engine
