/*
 * Exact-match lookup: the first of repeated headers wins, absent gives empty.
 */
#include "Http.h"

std::string HttpResponse::Header(const std::string& lowerName) const {
    for (const auto& [name, value] : headers)
        if (name == lowerName) return value;
    return {};
}
