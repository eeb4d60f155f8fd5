// Stable sort of loaded records by name (strcmp order), as inserting them one by one after
// every equal or smaller name would leave them.
#pragma once

#include "data.h"

#include <cstdint>
#include <vector>

// Sorts records stably by name and sets equal[i] to whether record i's name equals record
// i - 1's (equal[0] is false).
void SortByName(std::vector<Person*>& records, std::vector<uint8_t>& equal);
