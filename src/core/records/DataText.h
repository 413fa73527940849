#pragma once
// The one-line text of the data files: fields joined by ";" (no quoting), records one after another
// with nothing between them; and the way a loader cuts such a text and deals its fields out.

#include <string>

#include "core/platform/ProgramEnd.h"
#include "core/records/FileReports.h"
#include "core/records/RecordTypes.h"
#include "core/util/Text.h"

namespace mk {

// Appends the record's fields joined by ";".
template <std::size_t N> void AppendFields(std::string& text, const Record<N>& record) {
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0)
            text += ';';
        text += record.fields[i];
    }
}

// Records 1 to count, one after another, with a ";" between two records.
template <class R, int Capacity>
void AppendTable(std::string& text, const RecordTable<R, Capacity>& table, int count) {
    for (int number = 1; number <= count; ++number) {
        AppendFields(text, table[number]);
        if (number < count)
            text += ';';
    }
}

// Calls onLine for every line of the text (cut at CR LF) that holds more than one character.
template <class OnLine> void ForEachDataLine(const std::string& text, OnLine&& onLine) {
    int position = 1;
    std::string line;
    while (GetWord(text, CrLf, position, line))
        if (line.size() > 1)
            onLine(line);
}

// What a ";" at the very end of a line is followed by.
enum class FinalSeparator {
    // An empty field: the separator was written because a field followed it, and dropping that field
    // would lose the last record of a table whose last field is empty.
    EndsEmptyField,
    // Nothing, as the word cutter sees it: for a single record, whose empty last field keeps its init
    // value, and for received files, whose last field must be there.
    EndsLine,
};

// Calls onField(std::string& field) for every field of the line, cut at ";"; onField may take the
// text.
template <class OnField>
void ForEachField(const std::string& line, OnField&& onField,
                  FinalSeparator final = FinalSeparator::EndsEmptyField) {
    int position = 1;
    std::string field;
    while (GetWord(line, ";", position, field))
        onField(field);
    if (final == FinalSeparator::EndsEmptyField && !line.empty() && line.back() == ';') {
        field.clear();
        onField(field);
    }
}

// Deals fields into a table: one field counter across all lines; a record is counted once its last
// field has arrived. A field beyond the table's capacity stops the program with the read message.
template <class R, int Capacity> class TableDealer {
  public:
    TableDealer(RecordTable<R, Capacity>& table, int& count, std::string readMessage)
        : table_(table), count_(count), readMessage_(std::move(readMessage)) {}

    void operator()(std::string& field) {
        if (field_ == 0 && record_ > Capacity)
            StopProgram(readMessage_);
        table_[record_][++field_] = std::move(field);
        if (field_ == R::FieldCount) {
            count_ = record_++;
            field_ = 0;
        }
    }

    // Whether every field dealt so far has made part of a counted record.
    bool Whole() const { return field_ == 0; }

  private:
    RecordTable<R, Capacity>& table_;
    int& count_;
    std::string readMessage_;
    int record_ = 1;
    std::size_t field_ = 0;
};

// Deals every field of a text into a table (see TableDealer). Damaged when the fields make no whole
// number of records: the incomplete last one is left out of the count.
template <class R, int Capacity>
FileCondition DealTable(const std::string& text, RecordTable<R, Capacity>& table, int& count,
                        const std::string& readMessage) {
    TableDealer dealer(table, count, readMessage);
    ForEachDataLine(text, [&](const std::string& line) { ForEachField(line, dealer); });
    return dealer.Whole() ? FileCondition::Sound : FileCondition::Damaged;
}

// Deals the fields of each line into one record from its first field on; fields beyond its last are
// ignored. A record is read one field short when its last field is empty: that field keeps the value
// its init procedure gave it ("0" for the memory settings' e-mail slot, which is read as a number).
// A line of more fields than the record holds, its empty last one counted, makes the file damaged;
// fewer are no damage.
template <std::size_t N> FileCondition DealRecord(const std::string& text, Record<N>& record) {
    FileCondition condition = FileCondition::Sound;
    ForEachDataLine(text, [&](const std::string& line) {
        std::size_t number = 0;
        ForEachField(
            line,
            [&](std::string& field) {
                if (++number <= N)
                    record[number] = std::move(field);
            },
            FinalSeparator::EndsLine);
        const std::size_t fields = number + (line.back() == ';' ? 1 : 0);
        if (fields > N)
            condition = FileCondition::Damaged;
    });
    return condition;
}

} // namespace mk
