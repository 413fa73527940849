// The record tables hold only the records written into them, and still behave as tables of their full
// capacity: numbered from 1, every record up to the capacity readable, nothing ever shrinking them.

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <utility>
#include <vector>

#include "core/records/RecordTypes.h"

namespace mk {
namespace {

// Small enough to copy freely, with a last block shorter than the others.
using Table = RecordTable<Record<3>, 150>;

bool AllEmpty(const Record<3>& record) {
    for (const std::string& field : record.fields)
        if (!field.empty())
            return false;
    return true;
}

TEST(RecordTableTest, ARecordNeverWrittenReadsAsEmptyFieldsUpToTheCapacity) {
    Table table;
    table[70][2] = "written";
    const Table& read = table;
    for (int number : {1, 69, 71, 129, 150})
        EXPECT_TRUE(AllEmpty(read[number])) << number;
    EXPECT_EQ(read[70][2], "written");
    // Reached for change, a fresh record has empty fields too.
    for (int number : {1, 150})
        EXPECT_TRUE(AllEmpty(table[number])) << number;
}

TEST(RecordTableTest, NumbersOutsideOneToTheCapacityAreOutOfRange) {
    Table table;
    const Table& read = table;
    for (int number : {0, -1, 151}) {
        EXPECT_THROW(table[number], RunTimeError) << number;
        EXPECT_THROW(read[number], RunTimeError) << number;
    }
    using GameTable = RecordTable<GameRecord, GameCapacity>;
    EXPECT_THROW(GameTable()[GameCapacity + 1], RunTimeError);
}

TEST(RecordTableTest, ARecordStaysWhereItIsWhileTheTableGrows) {
    Table table;
    Record<3>& first = table[1];
    first[1] = "first";
    for (int number = 2; number <= Table::capacity; ++number)
        table[number][1] = std::to_string(number);
    EXPECT_EQ(&first, &table[1]);
    EXPECT_EQ(first[1], "first");
    EXPECT_EQ(table[150][1], "150");
}

TEST(RecordTableTest, AScanFindsTheFirstPassingRecordUpToTheCount) {
    Table table;
    table[65][1] = "found";
    table[150][1] = "found";
    table[150][2] = "last";
    const auto found = [](const Record<3>& record) { return record[1] == "found"; };
    // Past a block never written, into the next one, and through the shorter last block.
    EXPECT_EQ(table.FindFirst(150, found), 65);
    EXPECT_EQ(table.FindFirst(64, found), 0);
    EXPECT_EQ(table.FindFirst(150, [](const Record<3>& record) { return record[2] == "last"; }), 150);
    EXPECT_EQ(table.FindFirst(0, found), 0);
    // A record never written is seen with empty fields.
    EXPECT_EQ(table.FindFirst(150, AllEmpty), 1);
    EXPECT_THROW(table.FindFirst(151, found), RunTimeError);
}

TEST(RecordTableTest, ACopyHoldsTheSameRecordsAndChangesApart) {
    Table table;
    table[3][1] = "three";
    table[140][3] = "late";
    Table copy = table;
    copy[3][1] = "changed";
    EXPECT_EQ(table[3][1], "three");
    EXPECT_EQ(copy[140][3], "late");
    EXPECT_TRUE(AllEmpty(std::as_const(copy)[70]));

    Table assigned;
    assigned[70][1] = "replaced";
    assigned = table;
    EXPECT_EQ(assigned[3][1], "three");
    EXPECT_TRUE(AllEmpty(std::as_const(assigned)[70]));

    Table moved = std::move(copy);
    EXPECT_EQ(moved[3][1], "changed");
    EXPECT_EQ(moved[140][3], "late");
}

// A loop over a range reaches the records the numbers reach, across the blocks, written or not.
TEST(RecordTableTest, ARangeIsReadRecordByRecordInOrderAsTheNumbersReadIt) {
    Table table;
    table[60][1] = "sixty";
    table[130][1] = "late";
    const Table& read = table;
    struct Case {
        int first, last;
    };
    for (const Case& range : {Case{1, 150}, Case{60, 130}, Case{64, 65}, Case{70, 128}, Case{150, 150}}) {
        std::vector<int> numbers;
        read.ForEach(range.first, range.last, [&](int number, const Record<3>& record) {
            numbers.push_back(number);
            EXPECT_EQ(&record, &read[number]) << number;
        });
        std::vector<int> expected;
        for (int number = range.first; number <= range.last; ++number)
            expected.push_back(number);
        EXPECT_EQ(numbers, expected) << range.first << ".." << range.last;
    }
    int visited = 0;
    read.ForEach(5, 4, [&](int, const Record<3>&) { ++visited; });
    EXPECT_EQ(visited, 0);
    const auto none = [](int, const Record<3>&) {};
    EXPECT_THROW(read.ForEach(0, 10, none), RunTimeError);
    EXPECT_THROW(read.ForEach(1, 151, none), RunTimeError);
}

TEST(RecordTableTest, DifferentRecordsAreWrittenFromSeveralThreadsAtOnce) {
    Table table;
    std::vector<std::thread> writers;
    for (int thread = 0; thread < 4; ++thread)
        writers.emplace_back([&table, thread] {
            for (int number = 1 + thread; number <= Table::capacity; number += 4)
                table[number][1] = std::to_string(number);
        });
    for (std::thread& writer : writers)
        writer.join();
    for (int number = 1; number <= Table::capacity; ++number)
        EXPECT_EQ(table[number][1], std::to_string(number)) << number;
}

// Readers of the odd records race the writer of the even ones, whose first change makes each block: a
// reader sees a block not yet made or made whole (under ThreadSanitizer, a block published before its
// records were made is reported here).
TEST(RecordTableTest, ARecordIsReadWhileAnotherThreadMakesItsBlock) {
    for (int round = 0; round < 50; ++round) {
        Table table;
        const Table& read = table;
        std::atomic<bool> written{false};
        std::thread writer([&] {
            for (int number = 2; number <= Table::capacity; number += 2)
                table[number][1] = "x";
            written = true;
        });
        bool sawAll = false;
        do {
            sawAll = written;
            for (const int odd : {1, 65, 129})
                EXPECT_TRUE(AllEmpty(read[odd])) << odd;
            read.ForEach(1, Table::capacity, [](int number, const Record<3>& record) {
                EXPECT_TRUE(number % 2 == 0 || AllEmpty(record)) << number;
            });
        } while (!sawAll);
        writer.join();
    }
}

} // namespace
} // namespace mk
