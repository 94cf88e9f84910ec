// Each kind of id is listed once, in an X-macro of its header whose rows are
// X(name, number, ...). These two make from such a list the constants and
// the entries of the list of all ids of that kind.
#pragma once
#include <cstdint>

#define VANTREL_ID_CONSTANT(name, number, ...) inline constexpr std::uint16_t name = number;
#define VANTREL_ID_ENTRY(name, ...) name,
