#include "EveryScreen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <ranges>

#include "PerfectGame.h"
#include "core/platform/CodePage.h"
#include "core/platform/Files.h"
#include "core/records/Roster.h"
#include "core/records/Words.h"
#include "core/shadow/ShadowTestFiles.h"
#include "gui/app/Startup.h"
#include "gui/app/frmMain.h"
#include "gui/app/frmShutdown.h"
#include "gui/app/frmSplash.h"
#include "gui/editor/frmRecordManipulate.h"
#include "gui/exchange/frmUpDownOthers.h"
#include "gui/game/frmGameComplete.h"
#include "gui/game/frmGameSettings.h"
#include "gui/game/frmGameType.h"
#include "gui/game/frmGameboard.h"
#include "gui/game/frmGameboardChoice.h"
#include "gui/game/shadow/frmSavedFileLoc.h"
#include "gui/game/shadow/frmShadowComplete.h"
#include "gui/game/shadow/frmShadowCreate.h"
#include "gui/game/shadow/frmShadowPlay.h"
#include "gui/help/frmAbout.h"
#include "gui/help/frmCommonText.h"
#include "gui/roster/frmAdd.h"
#include "gui/roster/frmPassword.h"
#include "gui/roster/frmRemove.h"
#include "gui/stats/frmGameStats.h"
#include "gui/stats/frmPlayerStats.h"
#include "gui/stats/frmSkill.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/FormTimer.h"
#include "reference/GameStatsTables.h"

namespace mk::test {
namespace {

template <class F> ScreenCase Opened(const char* screen, const std::string& key = ScreenKey::Main) {
    return {screen, [key](World& world, Screens& screens, const std::function<void(Form&)>& steps) {
                world.CurrentForm = key;
                steps(screens.show<F>());
            }};
}

// A competition of the four in roster order, as the game setup starts it.
void ShowBoard(World& world, Screens& screens, const std::function<void(Form&)>& steps) {
    world.GameType = GameKind::Competition;
    world.NumberOfPlayers = "4";
    const std::vector<std::string> players = ActivePlayerNames(world.store);
    for (std::size_t seat = 0; seat < 4; ++seat)
        world.GamePlayers[seat] = {players.at(seat), world.store.Vitals[VitalsField::HostNumber]};
    world.CurrentForm = ScreenKey::Gameboard;
    steps(screens.show<frmGameboard>());
}

// The saved location of one kind of file, asked for as the shadow screens ask for it.
ScreenCase SavedFileLocation(const char* screen, ShadowFileKind kind) {
    return {screen, [kind](World&, Screens& screens, const std::function<void(Form&)>& steps) {
                QTimer::singleShot(0, [&] {
                    auto* asked = qobject_cast<Form*>(QApplication::activeModalWidget());
                    if (!asked) {
                        ADD_FAILURE() << "not shown";
                        return;
                    }
                    steps(*asked);
                    if (!asked->IsUnloaded())
                        asked->close();
                });
                frmSavedFileLoc::Ask(screens, kind);
            }};
}

// The first player (the one the screens show) lives on another computer, the second plays here; the
// duel between them, the first the opponent in the results file that comes back to the second.
constexpr const char* OpponentHome = "1234567";

struct Duel {
    std::string opponent;
    std::string here;
};

Duel ArrangeDuel(World& world) {
    const std::vector<std::string> players = ActivePlayerNames(world.store);
    world.store.PlayerList[FindPlayer(world.store, players[0])][PlayerField::HomeHost] = OpponentHome;
    world.GamePlayers[0] = {players[1], world.store.Vitals[VitalsField::HostNumber]};
    return {players[0], players[1]};
}

ResultFields OpponentsResult(const Duel& duel) {
    ResultFields played = BobsResult();
    played[GameField::Player] = duel.opponent;
    played[GameField::HostNumber] = OpponentHome;
    played[ResultField::HomeHost] = OpponentHome;
    return played;
}

ResultFields ResultHere(const Duel& duel) {
    ResultFields creator = AnnsResult();
    creator[GameField::Player] = duel.here;
    return creator;
}

// A shadow screen that reads the received file from its saved location, as the player clicks it.
template <class F>
ScreenCase ReadFromSavedLocation(const char* screen, const std::string& key, std::size_t field,
                                 std::string (*received)(const Duel&)) {
    return {screen, [=](World& world, Screens& screens, const std::function<void(Form&)>& steps) {
                const std::string path = world.store.InstallFolder + "received.txt";
                EXPECT_TRUE(WriteTextFile(path, received(ArrangeDuel(world)), false));
                world.store.Vitals[field] = path;
                world.CurrentForm = key;
                Form& shown = screens.show<F>();
                QTest::mouseClick(shown.findChild<ClickLabel*>("lblLoadSaved"), Qt::LeftButton, {},
                                  QPoint(2, 2));
                EXPECT_FALSE(shown.findChild<QLineEdit*>("txtOpponent")->text().isEmpty()) << "not read";
                steps(shown);
            }};
}

std::string OpponentsGame(const Duel& duel) {
    ShadowRecord game = AnnsShadowGame();
    game.CreatorName = duel.opponent;
    game.CreatorHostNumber = OpponentHome;
    return ShadowFileText(game);
}

std::string DuelResults(const Duel& duel) {
    return ResultsFileText({OpponentsResult(duel), ResultHere(duel)});
}

// The board of a duel the second player lost to the first, shown at this computer.
void ShowFinishedDuel(World& world, Screens& screens, const std::function<void(Form&)>& steps) {
    const Duel duel = ArrangeDuel(world);
    const ResultFields seats[] = {OpponentsResult(duel), ResultHere(duel)};
    for (std::size_t seat = 1; seat <= 2; ++seat) {
        const ResultFields& record = seats[seat - 1];
        auto& row = world.CurrentGame[seat];
        for (std::size_t field = GameField::Player; field <= GameField::RankAtTime; ++field)
            row[field] = record[field];
        for (int round = 1; round <= 12; ++round)
            row[GameField::RoundPts(round)] = record[ResultField::RoundPts(round)];
    }
    world.GameType = GameKind::ShadowPlayComplete;
    world.NumberOfPlayers = "2";
    world.CurrentForm = ScreenKey::Gameboard;
    steps(screens.show<frmGameboard>());
}

// The create screen with the first player's name typed, key by key.
void TypeFirstName(World& world, Screens& screens, const std::function<void(Form&)>& steps) {
    world.CurrentForm = ScreenKey::Main;
    Form& shown = screens.show<frmAdd>();
    QTest::keyClicks(shown.findChild<QLineEdit*>("txtPlayer"), ToQt(ActivePlayerNames(world.store)[0]));
    steps(shown);
}

// The record editor with the roster's table picked.
void ListRoster(World& world, Screens& screens, const std::function<void(Form&)>& steps) {
    world.CurrentForm = ScreenKey::Main;
    Form& shown = screens.show<frmRecordManipulate>();
    auto* types = shown.findChild<QComboBox*>("cboRecord");
    types->setCurrentIndex(types->findText("PROKVPlayerList"));
    emit types->activated(types->currentIndex());
    steps(shown);
}

// The first player alone after the first round of a game in which he scored nothing, against a game
// table as full as a game of one finds it, every game in it his and perfect: each rank is the last
// place among the most games there can be, each average as high as a game reaches.
void ShowFullTableRanks(World& world, Screens& screens, const std::function<void(Form&)>& steps) {
    RecordStore& store = world.store;
    const std::string player = ActivePlayerNames(store).front();
    store.GameCount = 0;
    while (store.GameCount < GameCapacity - 1)
        MakePerfect(reference::AddGameRecord(store, player));
    world.GameType = GameKind::SelfChallenge;
    world.NumberOfPlayers = "1";
    world.GamePlayers[0] = {player, store.Vitals[VitalsField::HostNumber]};
    world.CurrentForm = ScreenKey::Gameboard;
    Form& board = screens.show<frmGameboard>();
    // The dice the random source gives unscripted (fours) score nothing on "1s".
    QTest::mouseClick(board.findChild<QPushButton*>("cmdRoll_1"), Qt::LeftButton);
    for (const char* timer : {"tmrDieChange", "tmrDieStop"})
        board.findChild<FormTimer*>(timer)->tick();
    auto* sheet = board.findChild<FlexGrid*>("msfNumbers");
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, {}, sheet->CellRect(6, 1).center());
    QTest::mouseClick(board.findChild<QPushButton*>("cmdCashOut"), Qt::LeftButton);
    for (const char* rank : {"lblOverallRnk", "lblPersonalRnk", "lblChoiceRnk"})
        EXPECT_EQ(board.findChild<QLabel*>(rank)->text(), "9999 out of 9999") << rank;
    // After the second round a game can have scored 230 at the most.
    for (const char* average : {"lblUrAvg", "lblOverallAvg"})
        EXPECT_EQ(board.findChild<QLabel*>(average)->text(), "230.000") << average;
    steps(board);
}

} // namespace

void EveryScreenTest::SetUp() {
    WorldTest::SetUp();
    initEveryRecord();
    RecordStore& store = world->store;
    store.Vitals[VitalsField::HostNumber] = "4242";
    store.Vitals[VitalsField::HostName] = "Den";
    store.Vitals[VitalsField::AdminName] = players.front();
    store.Vitals[VitalsField::LastStatsPlayer] = players.front();
    for (const std::string& name : players)
        reference::AddRosterEntry(store, name, PlayerStatus::Active);
    for (const std::string& name : players | std::views::reverse) {
        // The first player has played perfect games only.
        const bool perfect = name == players.front();
        StatsRecord& stats = reference::AddStatsRecord(store, name, "12");
        if (perfect)
            MakePerfect(stats);
        for (int game = 0; game < 12; ++game) {
            GameRecord& record = reference::AddGameRecord(store, name);
            if (perfect)
                MakePerfect(record);
        }
    }
}

void EveryScreenTest::renewScreens() {
    screens = std::make_unique<Screens>(*world);
    RegisterAppScreens(*screens);
}

void EveryScreenTest::onEveryScreen(const std::function<void(Form&)>& steps) {
    for (const ScreenCase& c : EveryScreen) {
        SCOPED_TRACE(c.screen);
        bool shown = false;
        c.whileShown(*world, *screens, [&](Form& screen) {
            shown = screen.isVisible();
            steps(screen);
        });
        EXPECT_TRUE(shown);
        EXPECT_EQ(endings + stops, 0);
        renewScreens();
    }
}

const std::vector<ScreenCase> EveryScreen = {
    Opened<frmSplash>("frmSplash"),
    Opened<frmMain>("frmMain"),
    Opened<frmShutdown>("frmShutdown", ScreenKey::ShutdownError),
    Opened<frmAdd>("frmAdd"),
    Opened<frmRemove>("frmRemove"),
    Opened<frmPassword>("frmPassword"),
    Opened<frmGameType>("frmGameType", ScreenKey::GameType),
    {"frmGameboard", ShowBoard},
    Opened<frmGameboardChoice>("frmGameboardChoice"),
    Opened<frmGameSettings>("frmGameSettings"),
    Opened<frmGameComplete>("frmGameComplete"),
    Opened<frmShadowCreate>("frmShadowCreate", ScreenKey::ShadowCreate),
    Opened<frmShadowPlay>("frmShadowPlay", ScreenKey::ShadowPlay),
    Opened<frmShadowComplete>("frmShadowComplete", ScreenKey::ShadowComplete),
    SavedFileLocation("frmSavedFileLoc (play files)", ShadowFileKind::Opponent),
    SavedFileLocation("frmSavedFileLoc (result files)", ShadowFileKind::Results),
    Opened<frmPlayerStats>("frmPlayerStats"),
    Opened<frmGameStats>("frmGameStats"),
    Opened<frmSkill>("frmSkill"),
    Opened<frmUpDownOthers>("frmUpDownOthers"),
    Opened<frmAbout>("frmAbout"),
    Opened<frmCommonText>("frmCommonText"),
    Opened<frmRecordManipulate>("frmRecordManipulate"),
};

const std::vector<ScreenCase> ScreensAfterAStep = {
    ReadFromSavedLocation<frmShadowPlay>("frmShadowPlay (his game read)", ScreenKey::ShadowPlay,
                                         VitalsField::ShadowPlayFolder, OpponentsGame),
    ReadFromSavedLocation<frmShadowComplete>("frmShadowComplete (his results read)",
                                             ScreenKey::ShadowComplete, VitalsField::ShadowCompleteFolder,
                                             DuelResults),
    // After the reads: the board records the duel's games, which a read would then take for played.
    {"frmGameboard (a finished duel)", ShowFinishedDuel},
    {"frmAdd (his name typed)", TypeFirstName},
    {"frmRecordManipulate (the roster)", ListRoster},
    // Last: the game table is his alone from here on.
    {"frmGameboard (full game table, round 2)", ShowFullTableRanks},
};

} // namespace mk::test
