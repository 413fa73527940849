/*
 * Checks the record type names the editor offers, the lookup from a typed name to a RecordKind,
 * and the field labels of each kind. Labels are checked by their one-based field numbers and also
 * through the StatsField helpers that compute statistics field numbers. The name lookup must match
 * exactly: a change of case, a trailing space or a missing letter all give RecordKind::None.
 */
#include <gtest/gtest.h>

#include "core/editor/RecordKinds.h"
#include "core/records/World.h"

namespace mk {
namespace {

TEST(RecordKindsTest, TheListNamesEachTypeExactlyAndTheLabelsSpellEveryField) {
    // The first entry is the prompt rather than a record type, which is why the lookup below maps
    // it to None.
    EXPECT_EQ(RecordTypeItems, (std::array<std::string, 5>{"Click record layout", "PRORAVore",
                                                           "PROKVPlayerList", "PROKVStats", "PROKVVitals"}));
    // Only exact names map to a kind: the lowercase name, the name with a trailing space, the
    // shortened name and the empty text each give None.
    const std::pair<const char*, RecordKind> names[] = {
        {"PRORAVore", RecordKind::Games},
        {"PROKVPlayerList", RecordKind::Players},
        {"PROKVStats", RecordKind::Stats},
        {"PROKVVitals", RecordKind::Vitals},
        {"Click record layout", RecordKind::None},
        {"prokvstats", RecordKind::None},
        {"PROKVStats ", RecordKind::None},
        {"PROKVStat", RecordKind::None},
        {"", RecordKind::None},
    };
    for (const auto& [text, kind] : names)
        EXPECT_EQ(KindNamed(text), kind) << text;

    struct Label {
        RecordKind kind;
        std::size_t field;
        const char* label;
    };
    // Field numbers are one-based, so each label is read at index field - 1. Some Players labels
    // end in a space, and the comparison keeps it.
    const Label labels[] = {
        {RecordKind::Games, 1, "Player"},
        {RecordKind::Games, 25, "RankAtTime"},
        {RecordKind::Games, 26, "RoundPts(1)"},
        {RecordKind::Games, 37, "RoundPts(12)"},
        {RecordKind::Players, 2, "HomeHost "},
        {RecordKind::Players, 4, "Status "},
        {RecordKind::Players, 9, "QualityPts"},
        {RecordKind::Stats, 5, "OSixPtsSum"},
        {RecordKind::Stats, 18, "ORTotalPtsSum"},
        {RecordKind::Stats, 19, "OTotalPtsSum"},
        {RecordKind::Stats, 20, "OSixPtsRnk"},
        {RecordKind::Stats, 44, "OVoksRunPtsAvg"},
        {RecordKind::Stats, 61, "OThreeKindPtsHigh"},
        {RecordKind::Stats, 79, "OTotalPtsPrb"},
        {RecordKind::Stats, 80, "OPointAvg"},
        {RecordKind::Stats, 95, "SHighScoreDate"},
        {RecordKind::Stats, 107, "CRecRank"},
        {RecordKind::Vitals, 1, "HostNumber"},
        {RecordKind::Vitals, 5, "AdminPass"},
    };
    for (const Label& l : labels)
        EXPECT_EQ(FieldLabels(l.kind).at(l.field - 1), l.label) << l.label;
    // The sizes fix the highest field number of each kind, so the labels checked above at 37, 9,
    // 107 and 5 are the last of their kinds.
    EXPECT_EQ(FieldLabels(RecordKind::Games).size(), 37u);
    EXPECT_EQ(FieldLabels(RecordKind::Players).size(), 9u);
    EXPECT_EQ(FieldLabels(RecordKind::Stats).size(), 107u);
    EXPECT_EQ(FieldLabels(RecordKind::Vitals).size(), 5u);
    EXPECT_TRUE(FieldLabels(RecordKind::None).empty());
}

// The statistics labels follow the names of the record's field numbers.
TEST(RecordKindsTest, StatisticsLabelsStandAtTheirFieldNumbers) {
    const auto& labels = FieldLabels(RecordKind::Stats);
    // Each helper turns a scoring line into the field number of one statistic (sum, rank, average,
    // high, probability), so checking a label at each ties the helpers and the label table to one
    // numbering.
    const std::pair<std::size_t, const char*> fields[] = {
        {StatsField::Sum(StatsField::Chance), "OChancePtsSum"},
        {StatsField::Rnk(StatsField::Total), "OTotalPtsRnk"},
        {StatsField::Avg(StatsField::Six), "OSixPtsAvg"},
        {StatsField::High(StatsField::LTotal), "OLTotalPtsHigh"},
        {StatsField::Prb(StatsField::FourKind), "OFourKindPtsPrb"},
        {StatsField::CHighScoreDate, "CHighScoreDate"},
        {StatsField::ORnk, "ORnk"},
    };
    for (const auto& [field, label] : fields)
        EXPECT_EQ(labels.at(field - 1), label);
}

} // namespace
} // namespace mk
