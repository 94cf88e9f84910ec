// Accelerator table 1000 of the main window, the same in both languages.
// F8 and Shift+F8 are not in it: the polar function commands have no keys,
// although their menu items show them.
#include <iterator>

#include "resources/resource_parts.h"

namespace vantrel::resources {

namespace {

// Qt::Key_F1 .. Qt::Key_F10 without their 0x01000000 bit.
constexpr std::uint16_t F(int n) { return static_cast<std::uint16_t>(0x002F + n); }

constexpr std::uint16_t kKey = kAfVirtualKey;
constexpr std::uint16_t kCtrlKey = kAfVirtualKey | kAfCtrl;
constexpr std::uint16_t kShiftKey = kAfVirtualKey | kAfShift;
constexpr std::uint16_t kCtrlChar = kAfChar | kAfCtrl;
constexpr std::uint16_t kAltChar = kAfChar | kAfAlt;

const VantrelAccelEntry kMainKeys[] = {
    {kCtrlKey, F(1), 12312},   {kKey, F(2), 12298},       {kKey, F(3), 12299},       {kCtrlKey, F(2), 16685},
    {kCtrlKey, F(3), 16686},   {kCtrlKey, F(4), 16402},   {kKey, F(5), 16786},       {kKey, F(6), 16788},
    {kKey, F(7), 16787},       {kShiftKey, F(5), 16803},  {kShiftKey, F(6), 16804},  {kShiftKey, F(7), 16805},
    {kCtrlKey, F(5), 16789},   {kCtrlKey, F(6), 16790},   {kCtrlKey, F(7), 16791},   {kCtrlKey, F(8), 16793},
    {kCtrlKey, F(9), 16792},   {kCtrlKey, F(10), 16801},  {kShiftKey, F(10), 16798}, {kKey, F(4), 12310},
    {kCtrlChar, 'm', 16587},   {kCtrlChar, 't', 16586},   {kCtrlChar, 'o', 16588},   {kCtrlChar, 's', 16589},
    {kCtrlChar, 'e', 16590},   {kCtrlChar, 'd', 16591},   {kAltChar, 'i', 16799},    {kAltChar, 'o', 16800},
};

const VantrelAccelTable kAccelTableList[] = {
    {1000, kMainKeys, std::size(kMainKeys)},
};

}  // namespace

const Part<VantrelAccelTable> kAccelTables = PartOf(kAccelTableList);

}  // namespace vantrel::resources
