/*
 * Cells are slices of one string bounded by ends_, one running end offset per cell; set and resize
 * keep every later end in step with the text.
 */
#include "core/util/TextRow.h"

#include <algorithm>

namespace mk {

void TextRow::reserve(std::size_t bytes, int cols) {
    text_.reserve(bytes);
    ends_.reserve(static_cast<std::size_t>(cols));
}

void TextRow::set(int col, std::string_view cell) {
    const std::size_t from = begin(col), to = ends_[static_cast<std::size_t>(col)];
    text_.replace(from, to - from, cell);
    // For a cell 3 bytes shorter this is 2^32 - 3, so adding it takes 3 off each later end.
    const auto grown = static_cast<std::uint32_t>(cell.size()) - static_cast<std::uint32_t>(to - from);
    for (auto end = ends_.begin() + col; end != ends_.end(); ++end)
        *end += grown; // wraps around for a shorter cell, as unsigned arithmetic does
}

void TextRow::resize(int cols) {
    if (cols < size())
        text_.resize(begin(cols));
    ends_.resize(static_cast<std::size_t>(cols), static_cast<std::uint32_t>(text_.size()));
}

void TextRow::clear() {
    text_.clear();
    std::fill(ends_.begin(), ends_.end(), 0);
}

} // namespace mk
