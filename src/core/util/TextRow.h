#pragma once
// One row of a grid's text cells, packed into one text: the cells one after another and where each
// ends. A table of thousands of rows then takes two allocations a row instead of one a cell, and its
// text lies together in memory.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mk {

class TextRow {
  public:
    TextRow() = default;
    // A row of cols empty cells.
    explicit TextRow(int cols) : ends_(static_cast<std::size_t>(cols), 0) {}

    int size() const { return static_cast<int>(ends_.size()); }
    // The cell's text; it stays valid until the row changes.
    std::string_view operator[](int col) const {
        const std::size_t from = begin(col);
        return std::string_view(text_).substr(from, ends_[static_cast<std::size_t>(col)] - from);
    }

    // Room for cols cells of bytes characters in all, so that appending them allocates nothing more.
    void reserve(std::size_t bytes, int cols);
    // Adds a cell after the last.
    void append(std::string_view cell) {
        text_.append(cell);
        ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    }
    void set(int col, std::string_view cell);
    // Cut to cols cells, or filled up with empty ones.
    void resize(int cols);
    // Every cell empty.
    void clear();

  private:
    std::size_t begin(int col) const { return col == 0 ? 0 : ends_[static_cast<std::size_t>(col - 1)]; }
    std::string text_;
    std::vector<std::uint32_t> ends_;
};

} // namespace mk
