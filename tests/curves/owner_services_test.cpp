// The services a curve hands to its view.
#include "curve_fixture.h"
#include "curves/polar_curve.h"

namespace vantrel::curves::testing {
namespace {

using OwnerServices = CurveTest;

TEST_F(OwnerServices, RepaintAndExportFormatsGoThroughTheView) {
  FakeOwner owner;
  TPOLARCURVE curve("phi", &owner, settings);
  curve.INVALIDATE();
  EXPECT_EQ(owner.invalidated, 1);
  std::vector<std::string> formats;
  curve.GETEXPORTFORMATS(formats);
  EXPECT_EQ(formats, std::vector<std::string>{"Plain Text (ASCII)"});
}

}  // namespace
}  // namespace vantrel::curves::testing
