// Stable sort of loaded records by name (strcmp order), as inserting them one by one after
// every equal or smaller name would leave them.
#pragma once

#include "record.h"

#include <cstdint>
#include <vector>

// Sets order to the indexes of records (whose names stand in text) in a stable sort by name,
// and equal[i] to whether the name of record order[i] equals that of record order[i - 1].
// True when the records were in that order already (order is then left empty).
bool SortByName(const char* text, const std::vector<FileRecord>& records,
                std::vector<uint32_t>& order, std::vector<uint8_t>& equal);
