#pragma once
// Grid rows written out cell by cell, packed as the grids and the editor's working copy hold them.

#include <string>
#include <vector>

#include "core/util/TextRow.h"

namespace mk::test {

inline std::vector<TextRow> Rows(const std::vector<std::vector<std::string>>& cells) {
    std::vector<TextRow> rows;
    for (const auto& row : cells) {
        TextRow& packed = rows.emplace_back();
        for (const std::string& cell : row)
            packed.append(cell);
    }
    return rows;
}

} // namespace mk::test
