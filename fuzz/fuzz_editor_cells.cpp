// Arbitrary bytes as the record editor's cells, for each record type: a table laid out from a few
// records, then cells written and rows removed as the bytes say, then the table saved and read back
// by the real loaders. A cell the editor refuses changes nothing; what it accepts is refused by
// nothing else; a saved table reads back field for field, apart from what the statistics saver fills
// into blank fields and the spaces a shifted file loses at its two ends.

#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/editor/EditorEdits.h"
#include "core/editor/EditorSave.h"
#include "core/records/DataFiles.h"
#include "core/records/GameFiles.h"
#include "core/records/Init.h"
#include "core/util/Text.h"

namespace mk {
namespace {

using namespace fuzz;

// The bytes no data file field may hold, as the code page spells them: the field separator, the
// control characters, and the five bytes the code page leaves unassigned (they stand for controls).
bool Unstorable(const std::string& value) {
    for (const char c : value) {
        const auto code = static_cast<unsigned char>(c);
        if (c == ';' || code < 0x20 || code == 0x7F || code == 0x81 || code == 0x8D || code == 0x8F ||
            code == 0x90 || code == 0x9D)
            return true;
    }
    return false;
}

// A shifted file loses the spaces before its first field.
std::string WithoutLeadingSpaces(const std::string& text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::vector<std::string> AllCells(const EditorCells& cells) {
    std::vector<std::string> all;
    for (int row = 0; row < cells.Rows(); ++row)
        for (int col = 0; col < cells.Cols(); ++col)
            all.emplace_back(cells.Text(row, col));
    return all;
}

// Reads the input from its start.
class Bytes {
  public:
    explicit Bytes(const std::string& bytes) : bytes_(bytes) {}
    bool more() const { return at_ < bytes_.size(); }
    int next() { return more() ? static_cast<unsigned char>(bytes_[at_++]) : 0; }
    std::string take(std::size_t length) {
        std::string piece = bytes_.substr(at_, length);
        at_ += piece.size();
        return piece;
    }

  private:
    const std::string& bytes_;
    std::size_t at_ = 0;
};

class Harness {
  public:
    Harness() {
        SetMessageHandler(&messages_);
        const std::string folder = (folder_.path() + "/").toStdString();
        SetDataPaths(*store_, folder);
        SetDataPaths(*read_, folder);
    }

    void run(const std::string& input) {
        Bytes bytes(input);
        const auto kind = static_cast<RecordKind>(1 + bytes.next() % 4);
        reset(*store_);
        fill(bytes.next() % 6);
        GridRows rows = LayoutRows(kind, *store_);
        const int cols = rows.front().size();
        RowCells cells(std::move(rows), cols);
        while (bytes.more())
            edit(kind, cells, bytes);
        save(kind, cells);
    }

  private:
    void reset(RecordStore& store) {
        ClearTables(store);
        store.Vitals = {};
        InitVitals(store);
    }

    // A few records of every field filled, so that edits meet text of their own.
    void fill(int count) {
        RecordStore& s = *store_;
        auto mark = [](auto& record, int number) {
            for (std::size_t field = 1; field <= record.fields.size(); ++field)
                record[field] = std::to_string(number) + "." + std::to_string(field);
        };
        for (int number = 1; number <= count; ++number) {
            mark(s.GameRecords[number], number);
            mark(s.PlayerList[number], number);
            mark(s.StatsRecords[number], number);
        }
        s.GameCount = s.PlayerCount = s.StatsCount = count;
        s.Vitals[VitalsField::HostName] = "Den PC";
    }

    void edit(RecordKind kind, EditorCells& cells, Bytes& bytes) {
        const int op = bytes.next();
        const int row = bytes.next() % (cells.Rows() + 1) - 1; // -1: no row current
        if (op % 8 == 0) {
            const int rowsBefore = cells.Rows();
            const RowRemoval removal = RemoveRecordRow(kind, cells, row);
            const bool dataRow = IsCounted(kind) && row >= 1 && row < rowsBefore;
            Require((removal != RowRemoval::None) == dataRow, "a removal against the rules");
            Require(cells.Rows() == (removal == RowRemoval::Removed ? rowsBefore - 1 : rowsBefore),
                    "a removal changed the wrong number of rows");
            Require(cells.Rows() >= 2, "the grid lost its last data row");
            return;
        }
        const int col = bytes.next() % (cells.Cols() + 1) - 1;
        const std::string value = bytes.take(static_cast<std::size_t>(bytes.next() % 24));
        const std::vector<std::string> before = AllCells(cells);
        const bool onField = row >= 1 && col >= 1;
        // Row -1: no cell shown, as right after a layout.
        const std::optional<CellPos> shown = row >= 0 ? std::optional(CellPos{row, col}) : std::nullopt;
        const CellWrite written = WriteShownCell(cells, shown, value);
        if (!onField) {
            Require(written == CellWrite::NoCell, "a label or a number was written");
        } else {
            Require((written == CellWrite::Refused) == Unstorable(value),
                    "a value was refused or taken against the rule");
        }
        if (written == CellWrite::Written)
            Require(std::string(cells.Text(row, col)) == value, "a written cell holds another value");
        else
            Require(AllCells(cells) == before, "a refused value changed the grid");
    }

    void save(RecordKind kind, const EditorCells& cells) {
        const EditorSave saved = SaveGrid(kind, cells, *store_, progress_);
        Require(saved.outcome == EditorSave::Outcome::Saved, "a save failed: " + saved.failure);
        const int count = OnlyDataRowBlank(cells) ? 0 : cells.Rows() - 1;
        reset(*read_);
        GameFileProgress progress;
        switch (kind) {
        case RecordKind::Games:
            LoadGameRecords(*read_, progress);
            expectTable(kind, cells, count, read_->GameRecords, read_->GameCount, false);
            break;
        case RecordKind::Players:
            LoadPlayerList(*read_);
            expectTable(kind, cells, count, read_->PlayerList, read_->PlayerCount, true);
            break;
        case RecordKind::Stats:
            LoadStatsRecords(*read_);
            expectTable(kind, cells, count, read_->StatsRecords, read_->StatsCount, true);
            break;
        case RecordKind::Vitals:
            LoadVitals(*read_);
            for (std::size_t field = 1; field <= VitalsRecord::FieldCount; ++field) {
                std::string expected = field <= FieldLabels(kind).size()
                                           ? std::string(cells.Text(1, static_cast<int>(field)))
                                           : store_->Vitals[field];
                if (field == 1)
                    expected = WithoutLeadingSpaces(expected);
                Require(read_->Vitals[field] == expected,
                        "vitals field " + std::to_string(field) + " read back otherwise");
            }
            break;
        case RecordKind::None:
            break;
        }
    }

    template <class R, int Capacity>
    void expectTable(RecordKind kind, const EditorCells& cells, int count,
                     const RecordTable<R, Capacity>& table, int readCount, bool shifted) {
        Require(readCount == count && count >= 0 && count <= Capacity, "another count read back");
        for (int number = 1; number <= count; ++number) {
            for (std::size_t field = 1; field <= R::FieldCount; ++field) {
                std::string expected(cells.Text(number, static_cast<int>(field)));
                if (kind == RecordKind::Stats && field >= 3 && IsBlank(expected))
                    expected = field == StatsField::OHighScoreDate || field == StatsField::SHighScoreDate ||
                                       field == StatsField::CHighScoreDate
                                   ? "0/0/0000"
                                   : "0";
                // A shifted file loses the spaces at its two ends: those of its first and of its last field.
                if (shifted && number == 1 && field == 1)
                    expected = WithoutLeadingSpaces(expected);
                if (shifted && number == count && field == R::FieldCount)
                    expected = TrimTrailingSpaces(expected);
                Require(table[number][field] == expected, "record " + std::to_string(number) + " field " +
                                                              std::to_string(field) + " read back otherwise");
            }
        }
    }

    SilentMessages messages_;
    QTemporaryDir folder_;
    std::unique_ptr<RecordStore> store_ = std::make_unique<RecordStore>();
    std::unique_ptr<RecordStore> read_ = std::make_unique<RecordStore>();
    GameFileProgress progress_;
};

} // namespace
} // namespace mk

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return mk::fuzz::RunInput<mk::Harness>(data, size);
}
