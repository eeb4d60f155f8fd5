// Stable sort of loaded names (strcmp order), as inserting the records one by one after
// every equal or smaller name would leave them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Sets order to the indexes of names in a stable sort by name, and equal[i] to whether the
// name at order[i] equals the one at order[i - 1]. Names must not contain NUL bytes.
void SortByName(const std::vector<std::string_view>& names, std::vector<uint32_t>& order,
                std::vector<uint8_t>& equal);
