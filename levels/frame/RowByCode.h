#pragma once

#include <cstddef>
#include <string>

// The row of a level's own set-up table that belongs to the mission with this stage code
// (rows name their mission by `code`), or null.
template <class Row, std::size_t N>
const Row* rowByCode(const Row (&rows)[N], const std::string& code)
{
    for (const Row& row : rows) {
        if (code == row.code) {
            return &row;
        }
    }
    return nullptr;
}
