// Help table 1000 (window -> subtable and extended-help panel) and its
// subtables, the same in both languages: the panels are in the help file of
// each language under the same numbers.
#include <iterator>

#include "resources/resource_parts.h"

namespace vantrel::resources {

namespace {

const VantrelHelpItem kWindows[] = {
    {1000, 6000, 6000},  // main frame: menu items through subtable 6000
    {200, 0, 6100},      {201, 0, 6101},      {202, 0, 6102},      {228, 0, 6123},      {203, 0, 6103},
    {209, 0, 6104},      {204, 0, 6105},      {207, 0, 6106},      {208, 0, 6108},      {205, 0, 6109},
    {206, 0, 6110},      {212, 0, 6111},      {229, 0, 6124},      {213, 0, 6112},      {214, 0, 6113},
    {224, 0, 6125},      {225, 0, 6126},      {226, 0, 6127},      {215, 0, 6114},      {216, 0, 6115},
    {217, 0, 6116},      {227, 0, 6128},      {218, 0, 6117},      {219, 0, 6118},      {223, 0, 6122},
    {230, 0, 6130},
};

const VantrelHelpTable kHelpTableList[] = {
    {1000, kWindows, std::size(kWindows)},
};

// Menu items of the main window and its pop-up menu -> panel.
const VantrelHelpSubitem kMenuItems[] = {
    {16484, 6001}, {12298, 6002}, {12299, 6003}, {12303, 6004}, {16586, 6005}, {16587, 6006}, {16588, 6007},
    {16589, 6008}, {16590, 6009}, {16591, 6010}, {16684, 6011}, {16688, 6012}, {16799, 6035}, {16800, 6036},
    {16685, 6014}, {16686, 6015}, {16402, 6016}, {16689, 6017}, {16798, 6038}, {16801, 6037}, {16784, 6018},
    {16785, 6019}, {16786, 6020}, {16788, 6021}, {16787, 6022}, {16802, 6039}, {16806, 6040}, {16803, 6020},
    {16804, 6021}, {16805, 6022}, {16797, 6039}, {16789, 6023}, {16790, 6024}, {16791, 6025}, {16793, 6026},
    {16792, 6027}, {12304, 6028}, {12312, 6029}, {12311, 6030}, {12308, 6031}, {12310, 6032}, {17297, 6033},
    {17296, 6034},
};

const VantrelHelpSubtable kHelpSubtableList[] = {
    {6000, kMenuItems, std::size(kMenuItems)},
    {0, nullptr, 0},  // the empty subtable of the windows without one
};

}  // namespace

const Part<VantrelHelpTable> kHelpTables = PartOf(kHelpTableList);
const Part<VantrelHelpSubtable> kHelpSubtables = PartOf(kHelpSubtableList);

}  // namespace vantrel::resources
