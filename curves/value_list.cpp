// Value lists: three flat arrays allocated once, a cursor, two links.
#include "curves/value_list.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <vector>

#include "common/invariant.h"
#include "curves/curve_errors.h"

namespace vantrel::curves {
namespace {

void* DefaultAllocator(std::size_t bytes, const char*) { return ::operator new[](bytes, std::nothrow); }

TArrayAllocator gAllocator = &DefaultAllocator;

// Arrays of destroyed lists, kept for the next lists of the same size. A
// curve destroys its lists and makes new ones at every calculation; fresh
// memory from the system costs a page fault per 4 KiB on first touch, which
// at 100,000 values is as much as a tenth of the evaluation itself.
class ArrayStore {
 public:
  void* Take(std::size_t bytes) {
    std::lock_guard lock(mutex_);
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
      if (it->bytes == bytes) {
        void* memory = it->memory;
        kept_.erase(it);
        return memory;
      }
    }
    return nullptr;
  }
  void Give(void* memory, std::size_t bytes) {
    std::lock_guard lock(mutex_);
    if (bytes >= kMinBytes && (recycling_ > 0 || kept_.size() < kMaxKept)) {
      kept_.push_back({memory, bytes});
      return;
    }
    ::operator delete[](memory);
  }
  void BeginRecycling() {
    std::lock_guard lock(mutex_);
    ++recycling_;
  }
  void EndRecycling() {
    std::vector<Kept> surplus;
    {
      std::lock_guard lock(mutex_);
      if (--recycling_ > 0 || kept_.size() <= kMaxKept) return;
      surplus.assign(kept_.begin() + kMaxKept, kept_.end());
      kept_.resize(kMaxKept);
    }
    for (const Kept& k : surplus) ::operator delete[](k.memory);
  }

 private:
  // Small arrays come cheaply from the heap anyway; twelve arrays are the
  // four lists of a function curve and one spare list.
  static constexpr std::size_t kMinBytes = 64 * 1024;
  static constexpr std::size_t kMaxKept = 15;
  struct Kept {
    void* memory;
    std::size_t bytes;
  };
  std::mutex mutex_;
  std::vector<Kept> kept_;
  int recycling_ = 0;  // open TArrayRecycling scopes: keep every array
};

// Never destroyed: lists of static objects may be freed after every
// function-local static is gone.
ArrayStore& Recycled() {
  static ArrayStore* store = new ArrayStore;
  return *store;
}

template <typename T, typename Deleter>
void AllocateArray(std::unique_ptr<T[], Deleter>& array, std::uint32_t count, const char* arrayName) {
  // At least one byte, so that an empty list still has valid pointers.
  const std::size_t bytes = count == 0 ? 1 : static_cast<std::size_t>(count) * sizeof(T);
  // A replaced allocator (tests) must see every request.
  void* memory = gAllocator == &DefaultAllocator ? Recycled().Take(bytes) : nullptr;
  if (memory == nullptr) memory = gAllocator(bytes, arrayName);
  if (memory == nullptr) throw EALLOCCURVEMEM(std::string("VANTREL: Could not allocate memory for ") + arrayName);
  array = std::unique_ptr<T[], Deleter>(static_cast<T*>(memory), Deleter{bytes});
}

template <typename T>
void AllocateShared(std::shared_ptr<T[]>& array, std::uint32_t count, const char* arrayName) {
  std::unique_ptr<T[], TArrayDeleter> owned;
  AllocateArray(owned, count, arrayName);
  const TArrayDeleter deleter = owned.get_deleter();
  try {
    array = std::shared_ptr<T[]>(owned.release(), deleter);  // frees the array if the count cannot be made
  } catch (const std::bad_alloc&) {
    throw EALLOCCURVEMEM(std::string("VANTREL: Could not allocate memory for ") + arrayName);
  }
}

// A heap block: its size rounded up to 16 bytes plus an 8-byte header.
std::size_t HeapBlock(std::size_t bytes) { return (bytes + 8 + 15) / 16 * 16; }

}  // namespace

std::size_t ValueListBytes(std::uint32_t count, bool ownX) {
  const std::size_t n = count == 0 ? 1 : count;
  std::size_t bytes = HeapBlock(sizeof(TVALUELIST)) + sizeof(void*) + HeapBlock(n * sizeof(double)) + HeapBlock(n);
  if (ownX) bytes += HeapBlock(n * sizeof(double)) + HeapBlock(32);  // the array and its sharing count
  return bytes;
}

void SetValueListAllocator(TArrayAllocator allocator) {
  gAllocator = allocator != nullptr ? allocator : &DefaultAllocator;
}

void TArrayDeleter::operator()(void* p) const { Recycled().Give(p, bytes); }

TArrayRecycling::TArrayRecycling() { Recycled().BeginRecycling(); }
TArrayRecycling::~TArrayRecycling() { Recycled().EndRecycling(); }

TVALUELIST::TVALUELIST(const std::string& name, std::uint32_t count) : Name(name), Count(count) {
  // The unique_ptr members free what was allocated before a later array fails.
  AllocateShared(xList, count, "xList");
  AllocateArray(yList, count, "yList");
  AllocateArray(RCList, count, "RCList");
}

TVALUELIST::TVALUELIST(const std::string& name, const TVALUELIST& xsOf)
    : Name(name), Count(xsOf.Count), xList(xsOf.xList) {
  AllocateArray(yList, Count, "yList");
  AllocateArray(RCList, Count, "RCList");
}

void TVALUELIST::MarkNotSampled() {
  std::fill_n(xList.get(), Count, 0.0);
  std::fill_n(yList.get(), Count, 0.0);
  std::fill_n(RCList.get(), Count, kNotSampled);
}

TVALUELIST::~TVALUELIST() = default;

bool TVALUELIST::SETINDEX(std::uint32_t i) {
  if (i >= Count) return false;
  Index = i;
  return true;
}

bool TVALUELIST::NEXT() {
  if (Index + 1 >= Count) return false;
  ++Index;
  return true;
}

bool TVALUELIST::PREVIOUS() {
  if (Index == 0) return false;
  --Index;
  return true;
}

double TVALUELIST::GETX() const {
  VANTREL_ASSERT(Count == 0 || Index < Count);
  return Count == 0 ? 0.0 : xList[Index];
}
double TVALUELIST::GETY() const {
  VANTREL_ASSERT(Count == 0 || Index < Count);
  return Count == 0 ? 0.0 : yList[Index];
}
std::uint8_t TVALUELIST::GETRC() const {
  VANTREL_ASSERT(Count == 0 || Index < Count);
  return Count == 0 ? kNotSampled : RCList[Index];
}

bool TVALUELIST::SETXAT(std::uint32_t i, double x) {
  if (i >= Count) return false;
  xList[i] = x;
  return true;
}

bool TVALUELIST::SETYAT(std::uint32_t i, double y) {
  if (i >= Count) return false;
  yList[i] = y;
  return true;
}

bool TVALUELIST::SETRCAT(std::uint32_t i, std::uint8_t rc) {
  if (i >= Count) return false;
  RCList[i] = rc;
  return true;
}

bool TVALUELIST::GETXAT(std::uint32_t i, double& x) const {
  if (i >= Count) return false;
  x = xList[i];
  return true;
}

bool TVALUELIST::GETYAT(std::uint32_t i, double& y) const {
  if (i >= Count) return false;
  y = yList[i];
  return true;
}

bool TVALUELIST::GETRCAT(std::uint32_t i, std::uint8_t& rc) const {
  if (i >= Count) return false;
  rc = RCList[i];
  return true;
}

}  // namespace vantrel::curves
