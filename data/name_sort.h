// Stable sort of loaded records by name (strcmp order), as inserting them one by one after
// every equal or smaller name would leave them.
#pragma once

#include "data.h"

#include <cstdint>
#include <vector>

// Sets order to the indexes of records in a stable sort by name, and equal[i] to whether the
// name of record order[i] equals that of record order[i - 1].
void SortByName(const std::vector<Person>& records, std::vector<uint32_t>& order,
                std::vector<uint8_t>& equal);
