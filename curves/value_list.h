// One sampled function: for each sample its x, its y and the result code of
// its evaluation (0 = success), with a cursor and links to the neighbouring
// lists of the same curve.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

namespace vantrel::curves {

// Result code of a sample that was never evaluated ("Function not initialized
// / bad function handle"). A list that stays linked without being sampled is
// filled with x = 0, y = 0 and this code (MarkNotSampled), so nothing reads
// undefined memory and the drawing skips those samples.
inline constexpr std::uint8_t kNotSampled = 103;

// Hands an array of a value list back to the recycling store of
// value_list.cpp.
struct TArrayDeleter {
  std::size_t bytes = 0;
  void operator()(void* p) const;
};

class TVALUELIST {
 public:
  // Allocates xList, yList and RCList in this order; throws EALLOCCURVEMEM
  // naming the array that failed, after freeing the ones already made. The
  // contents are not initialised: whoever creates a list either samples every
  // sample or calls MarkNotSampled.
  TVALUELIST(const std::string& name, std::uint32_t count);
  // A list that shares the x array of `xsOf` (the members of a family sample
  // the same x values): allocates yList and RCList only. Writing x through
  // one such list writes it for all of them.
  TVALUELIST(const std::string& name, const TVALUELIST& xsOf);
  ~TVALUELIST();
  TVALUELIST(const TVALUELIST&) = delete;
  TVALUELIST& operator=(const TVALUELIST&) = delete;

  // Cursor.
  bool SETINDEX(std::uint32_t i);
  bool NEXT();
  bool PREVIOUS();
  std::uint32_t GETINDEX() const { return Index; }

  // At the cursor (the cursor is always valid unless the list is empty).
  void SETX(double x) { SETXAT(Index, x); }
  void SETY(double y) { SETYAT(Index, y); }
  void SETRC(std::uint8_t rc) { SETRCAT(Index, rc); }
  double GETX() const;
  double GETY() const;
  std::uint8_t GETRC() const;

  // By position; false and no change when i is past the end.
  bool SETXAT(std::uint32_t i, double x);
  bool SETYAT(std::uint32_t i, double y);
  bool SETRCAT(std::uint32_t i, std::uint8_t rc);
  bool GETXAT(std::uint32_t i, double& x) const;
  bool GETYAT(std::uint32_t i, double& y) const;
  bool GETRCAT(std::uint32_t i, std::uint8_t& rc) const;

  // Links of the curve's chain; the curve owns the lists.
  TVALUELIST* GETNEXTLIST() const { return NextList; }
  void SETNEXTLIST(TVALUELIST* list) { NextList = list; }
  TVALUELIST* GETPREVLIST() const { return PrevList; }
  void SETPREVLIST(TVALUELIST* list) { PrevList = list; }

  std::uint32_t GETCOUNT() const { return Count; }
  const std::string& GETNAME() const { return Name; }
  std::uint8_t GETCURVENUMBER() const { return CURVENUMBER; }
  void SETCURVENUMBER(std::uint8_t number) { CURVENUMBER = number; }
  double GETT() const { return T; }
  void SETT(double t) { T = t; }

  // Direct reads for drawing and scanning loops.
  const double* XData() const { return xList.get(); }
  const double* YData() const { return yList.get(); }
  const std::uint8_t* RCData() const { return RCList.get(); }
  // Direct writes for sampling whole blocks; the cursor stays where it is.
  double* XArray() { return xList.get(); }
  double* YArray() { return yList.get(); }
  std::uint8_t* RCArray() { return RCList.get(); }

  // Every sample becomes x = 0, y = 0, result code kNotSampled.
  void MarkNotSampled();

  // Fast path of sampling: stores at the cursor and advances it.
  void Store(double x, double y, std::uint8_t rc) {
    xList[Index] = x;
    yList[Index] = y;
    RCList[Index] = rc;
    if (Index + 1 < Count) ++Index;
  }

 private:
  std::string Name;
  std::uint8_t CURVENUMBER = 0;
  std::uint32_t Count = 0;
  std::uint32_t Index = 0;
  TVALUELIST* NextList = nullptr;
  TVALUELIST* PrevList = nullptr;
  std::shared_ptr<double[]> xList;
  std::unique_ptr<double[], TArrayDeleter> yList;
  std::unique_ptr<std::uint8_t[], TArrayDeleter> RCList;
  double T = 0.0;
};

// While one lives, the arrays of destroyed lists are all kept for the lists
// made next, however many: a family made again at the same count reuses
// every array instead of touching fresh memory page by page, which costs as
// much as sampling it. At its end the store keeps its usual few again.
class TArrayRecycling {
 public:
  TArrayRecycling();
  ~TArrayRecycling();
  TArrayRecycling(const TArrayRecycling&) = delete;
  TArrayRecycling& operator=(const TArrayRecycling&) = delete;
};

// Bytes a list of `count` samples really takes: the record, its arrays
// (without x when it shares them) and what the heap adds to each block.
std::size_t ValueListBytes(std::uint32_t count, bool ownX);

// Tests replace the allocation of the arrays to make it fail on purpose. The
// function returns memory from operator new[](bytes, nothrow) or null.
using TArrayAllocator = void* (*)(std::size_t bytes, const char* arrayName);
void SetValueListAllocator(TArrayAllocator allocator);  // null restores the default

}  // namespace vantrel::curves
