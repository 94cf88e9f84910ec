// Value lists: three flat arrays allocated once, a cursor, two links.
#include "curves/value_list.h"

#include <new>

#include "curves/curve_errors.h"

namespace vantrel::curves {
namespace {

void* DefaultAllocator(std::size_t bytes, const char*) { return ::operator new[](bytes, std::nothrow); }

TArrayAllocator gAllocator = &DefaultAllocator;

template <typename T>
T* AllocateArray(std::uint32_t count, const char* arrayName) {
  // At least one byte, so that an empty list still has valid pointers.
  const std::size_t bytes = count == 0 ? 1 : static_cast<std::size_t>(count) * sizeof(T);
  void* memory = gAllocator(bytes, arrayName);
  if (memory == nullptr) throw EALLOCCURVEMEM(std::string("VANTREL: Could not allocate memory for ") + arrayName);
  return static_cast<T*>(memory);
}

}  // namespace

void SetValueListAllocator(TArrayAllocator allocator) {
  gAllocator = allocator != nullptr ? allocator : &DefaultAllocator;
}

TVALUELIST::TVALUELIST(const std::string& name, std::uint32_t count) : Name(name), Count(count) {
  // The unique_ptr members free what was allocated before a later array fails.
  xList.reset(AllocateArray<double>(count, "xList"));
  yList.reset(AllocateArray<double>(count, "yList"));
  RCList.reset(AllocateArray<std::uint8_t>(count, "RCList"));
  for (std::uint32_t i = 0; i < count; ++i) {
    xList[i] = 0.0;
    yList[i] = 0.0;
    RCList[i] = kNotSampled;
  }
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

double TVALUELIST::GETX() const { return Count == 0 ? 0.0 : xList[Index]; }
double TVALUELIST::GETY() const { return Count == 0 ? 0.0 : yList[Index]; }
std::uint8_t TVALUELIST::GETRC() const { return Count == 0 ? kNotSampled : RCList[Index]; }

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
