#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

#include "common/MailSink.h"
#include "core/records/DataFiles.h"
#include "core/records/GameFiles.h"
#include "core/records/Init.h"
#include "core/shadow/ShadowSendFixture.h"
#include "gui/app/Startup.h"
#include "gui/app/frmMain.h"
#include "gui/app/frmShutdown.h"
#include "gui/game/ShadowBoardFixture.h"
#include "gui/game/shadow/ShadowScreenFixture.h"
#include "gui/game/shadow/frmShadowComplete.h"
#include "gui/game/shadow/frmShadowCreate.h"
#include "gui/game/shadow/frmShadowPlay.h"
#include "gui/widgets/OptionButton.h"

namespace mk::test {
namespace {

// One computer with the game installed: its own data folder, records, screens and host number, and a
// player with three recorded games (enough for a duel).
struct Installation {
    std::string folder;
    std::unique_ptr<World> world;
    std::unique_ptr<Screens> screens;
};

// A whole duel between two installations in one test: Ann creates it on A, Bob plays it on B, Ann
// completes it on A; the files travel by e-mail through a real mail transport into a mail sink, and
// each player saves the attachment where he likes before loading it.
class ShadowDuel : public ShadowBoardTest {
  protected:
    void SetUp() override {
        ShadowBoardTest::SetUp();
        post.emplace();
        ASSERT_TRUE(sink().Started()) << "msmtp and python3-aiosmtpd are needed (scripts/setup)";
        previousDialogs = SetFileDialogBackend(&dialogs);
        A = install("A", "1111111", "ALPHA", "Ann");
        B = install("B", "2222222", "BETA", "Bob");
        current = &parked; // the fixture's own world waits aside
    }
    void TearDown() override {
        at(parked);
        for (Installation* site : {&A, &B}) {
            site->screens.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            site->world.reset();
        }
        SetFileDialogBackend(previousDialogs);
        post.reset();
        ShadowBoardTest::TearDown();
    }

    Installation install(const std::string& name, const std::string& host, const std::string& computer,
                         const std::string& player) {
        Installation site;
        site.folder = home->path().toStdString() + "/" + name + "/Kelvaro Ambrel 2002/";
        site.world = std::make_unique<World>();
        RecordStore& store = site.world->store;
        SetDataPaths(store, site.folder);
        InitVitals(store);
        InitMemorySettings(store);
        InitPlayerList(store);
        InitGameRecords(store);
        InitStatsRecords(store);
        store.Vitals[VitalsField::HostNumber] = host;
        MakeAdministrator(store, player, password(player), computer);
        AddPlayer(store, player, password(player));
        for (int game = 1; game <= 3; ++game) {
            GameRecord& record = store.GameRecords[++store.GameCount];
            record[GameField::Player] = player;
            record[GameField::Type] = "Self-Challenge";
            record[GameField::HostNumber] = host;
            record[GameField::Completed] = "yes";
            for (int round = 1; round <= 12; ++round)
                record[GameField::RoundPts(round)] = std::to_string(15 * round);
            record[GameField::TotalPts] = "180";
        }
        site.screens = std::make_unique<Screens>(*site.world);
        RegisterAppScreens(*site.screens);
        return site;
    }

    // The screens and records of this installation become the ones the test's hands reach.
    void at(Installation& site) {
        if (current) {
            std::swap(current->world, world);
            std::swap(current->screens, screens);
        }
        std::swap(site.world, world);
        std::swap(site.screens, screens);
        current = &site;
        board = screens->find<frmGameboard>();
    }

    template <class W> static W* control(QWidget* form, const QString& name) {
        W* widget = form ? form->findChild<W*>(name) : nullptr;
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    static void press(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4)); }

    // The game setup from the main menu's "PLAY GAME": the duel's step chosen, the player logged in,
    // "Let's Play!".
    void letsPlay(const QString& step, const std::string& player) {
        frmGameType& setup = openSetup();
        auto* option = control<OptionButton>(&setup, step);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        auto* seat = control<QComboBox>(&setup, "cboPlayer_1");
        seat->setCurrentIndex(seat->findText(ToQt(player)));
        QTest::keyClicks(control<QLineEdit>(&setup, "txtPassword_1"), ToQt(password(player)));
        press(control<QPushButton>(&setup, "cmdOK"));
    }

    // Ann's "Shadow-Create" against Bob, up to its board. Whether the board has come.
    bool createDuel() {
        letsPlay("optCreate", "Ann");
        auto* create = screens->find<frmShadowCreate>();
        if (!create)
            return false;
        control<QComboBox>(create, "cboEmail_1")->setEditText("bob@example.com");
        control<QComboBox>(create, "cboEmail_2")->setEditText("ann@example.com");
        press(control<QPushButton>(create, "cmdOK"));
        board = screens->find<frmGameboard>();
        return board != nullptr;
    }

    // A received file saved by its player; loaded on the open shadow-play or shadow-complete screen.
    template <class F> F* loadReceived(const std::string& savedAs, const QByteArray& bytes) {
        const std::string path = home->path().toStdString() + "/downloads/" + savedAs;
        QDir().mkpath(home->path() + "/downloads");
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        F* screen = screens->find<F>();
        EXPECT_NE(screen, nullptr);
        if (!screen)
            return nullptr;
        dialogs.choices.push_back({DialogOutcome::Chosen, path});
        Messages().clear();
        press(control<QWidget>(screen, "lblLoad"));
        return screen;
    }

    // A received file taken without a word, naming the opponent; on to the board. Whether the board
    // has come.
    template <class F>
    bool goOnWith(const std::string& savedAs, const QByteArray& bytes, const char* opponent) {
        F* screen = loadReceived<F>(savedAs, bytes);
        if (!screen)
            return false;
        EXPECT_TRUE(Messages().shown.empty());
        EXPECT_EQ(control<QLineEdit>(screen, "txtOpponent")->text(), opponent);
        press(control<QPushButton>(screen, "cmdOK"));
        board = screens->find<frmGameboard>();
        return board != nullptr;
    }

    // "Save and Continue" on the main menu, after its wait, and the saving screen's tick.
    void saveAndContinue() {
        frmMain* menu = screens->find<frmMain>();
        ASSERT_NE(menu, nullptr);
        press(control<QWidget>(menu, "lblOption_8"));
        control<FormTimer>(menu, "tmrInternetDelay")->tick();
        frmShutdown* saving = screens->find<frmShutdown>();
        ASSERT_NE(saving, nullptr);
        control<FormTimer>(saving, "tmrSave")->tick();
        ASSERT_EQ(world->CurrentForm, "frmMain");
    }

    // What an installation's files hold, read back from its data folder.
    std::unique_ptr<RecordStore> filesOf(const Installation& site) {
        auto store = std::make_unique<RecordStore>();
        SetDataPaths(*store, site.folder);
        GameFileProgress progress;
        EXPECT_EQ(LoadPlayerList(*store), FileCondition::Sound);
        EXPECT_EQ(LoadGameRecords(*store, progress), FileCondition::Sound);
        EXPECT_EQ(LoadStatsRecords(*store), FileCondition::Sound);
        return store;
    }

    MailSink& sink() { return post->sink; }
    OwnTemporaryFolder& temporary() { return post->temporary; }
    std::optional<ShadowPost> post;
    ScriptedFileDialogs dialogs;
    FileDialogBackend* previousDialogs = nullptr;
    Installation A, B, parked;
    Installation* current = nullptr;
};

std::string FileBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(none)");
}

const StatsRecord* StatsOf(const RecordStore& store, const std::string& player) {
    for (int i = 1; i <= store.StatsCount; ++i)
        if (store.StatsRecords[i][StatsField::Player] == player)
            return &store.StatsRecords[i];
    return nullptr;
}

TEST_F(ShadowDuel, CreatedOnOneComputerPlayedOnAnotherCompletedOnTheFirst) {
    // ---- A: Ann creates the duel with turns of one, two and three rolls and a typed die.
    at(A);
    clock.time = "09:00:00";
    ASSERT_TRUE(createDuel());

    turn("66666", "msfNumbers", 1);
    roll("55123");
    for (int die : {3, 4, 5})
        pick(die);
    roll("555");
    choose("msfNumbers", 2);
    cashOut();
    roll("44123");
    for (int die : {4, 5})
        pick(die);
    roll("41"); // 4 4 1 4 1
    pick(4);    // die 4 stays, die 3 rolls again with die 5
    pick(3);
    roll("44");
    choose("msfNumbers", 3);
    cashOut();
    turn("33333", "msfNumbers", 4);
    roll("22226");
    revealTypedDice();
    typeDie(5, "2");
    choose("msfNumbers", 5);
    cashOut();
    turn("11111", "msfNumbers", 6);
    const char* lower[] = {"66666", "66661", "23456", "66655", "66612"};
    for (int row = 1; row <= 5; ++row)
        turn(lower[row - 1], "msfBlackjack", row);
    clock.time = "09:30:00";
    turn("66666", "msfBlackjack", 6);
    const CurrentGameRow created = world->CurrentGame[1];
    EXPECT_EQ(created[GameField::TotalPts], "529");
    EXPECT_EQ(world->store.Shadow.ShadowRollCount, 15); // 1 + 2 + 3 + 9 × 1
    EXPECT_TRUE(random.values.empty());                 // every scripted die was rolled
    EXPECT_EQ(endGame(2).detail, "Game complete! Game has been sent to your opponent!");

    auto mails = sink().Received();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].To, "bob@example.com");
    EXPECT_EQ(mails[0].Subject, "MirraboKelvaro Shadow Opponent");
    EXPECT_EQ(mails[0].Body.substr(0, 41), "I would like to challenge you to a duel. ");
    EXPECT_EQ(mails[0].AttachmentName, "ShadowOpponent.txt");
    EXPECT_EQ(mails[0].AttachmentBytes.toStdString(), FileBytes(A.folder + "ShadowOpponent.txt"));

    // ---- B: Bob loads Ann's game and plays while the board replays her.
    at(B);
    clock.time = "10:00:00";
    letsPlay("optPlay", "Bob");
    ASSERT_TRUE(goOnWith<frmShadowPlay>("duel.txt", mails[0].AttachmentBytes, "Ann"));
    for (int round = 1; round <= 12; ++round) {
        if (round == 12)
            clock.time = "10:30:00";
        turn("11111", round <= 6 ? "msfNumbers" : "msfBlackjack", (round - 1) % 6 + 1);
        shadowTurn();
    }
    // Ann scores on B as she scored on A, round by round and line by line.
    const CurrentGameRow& replayed = world->CurrentGame[2];
    for (std::size_t field = GameField::SixPts; field <= GameField::TotalPts; ++field)
        EXPECT_EQ(replayed[field], created[field]) << field;
    for (int round = 1; round <= 12; ++round)
        EXPECT_EQ(replayed[GameField::RoundPts(round)], created[GameField::RoundPts(round)]) << round;
    EXPECT_EQ(world->CurrentGame[1][GameField::TotalPts], "225");
    EXPECT_TRUE(temporary().Left().isEmpty()) << temporary().Left().join(" ").toStdString();
    EXPECT_EQ(endGame(2).detail, "Game complete! Records of this game has been sent to your opponent!");

    mails = sink().Received();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[1].To, "ann@example.com");
    EXPECT_EQ(mails[1].Subject, "MirraboKelvaro Shadow Complete");
    EXPECT_EQ(mails[1].AttachmentName, "ShadowResults.txt");

    // ---- A: Ann loads the results; the board shows the duel and its winner.
    at(A);
    clock.time = "11:00:00";
    letsPlay("optComplete", "Ann");
    ASSERT_TRUE(goOnWith<frmShadowComplete>("results.txt", mails[1].AttachmentBytes, "Bob"));
    ASSERT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(Messages().last().title, "And The Winner Is...");
    EXPECT_EQ(Messages().last().text, "You have won!! 529 - 225");
    EXPECT_EQ(caption("lblRollIndicator"), "You have beaten Bob!");
    EXPECT_EQ(cell("msfScore", 1, 1), "529");
    EXPECT_EQ(cell("msfScore", 1, 2), "225");
    endGame(2);

    // ---- Both save; each side's files hold the duel, the statistics and the other player.
    saveAndContinue();
    at(B);
    saveAndContinue();
    const std::unique_ptr<RecordStore> onA = filesOf(A);
    const std::unique_ptr<RecordStore> onB = filesOf(B);
    for (const RecordStore* files : {onA.get(), onB.get()}) {
        SCOPED_TRACE(files == onA.get() ? "A" : "B");
        ASSERT_EQ(files->GameCount, 5);
        const GameRecord& bob = files->GameRecords[4];
        const GameRecord& ann = files->GameRecords[5];
        EXPECT_EQ(bob[GameField::Player], "Bob");
        EXPECT_EQ(bob[GameField::HostNumber], "2222222");
        EXPECT_EQ(bob[GameField::TimeStart], "10:00:00");
        EXPECT_EQ(bob[GameField::TimeEnd], "10:30:00");
        EXPECT_EQ(ann[GameField::Player], "Ann");
        EXPECT_EQ(ann[GameField::HostNumber], "1111111");
        EXPECT_EQ(ann[GameField::Date], "12/12/2026");
        EXPECT_EQ(ann[GameField::TimeStart], "09:00:00");
        EXPECT_EQ(ann[GameField::TimeEnd], "09:30:00");
        EXPECT_EQ(ann[GameField::TotalPts], "529");
        EXPECT_EQ(bob[GameField::TotalPts], "225");
        for (const GameRecord* game : {&bob, &ann}) {
            EXPECT_EQ((*game)[GameField::Type], "Competition");
            EXPECT_EQ((*game)[GameField::Completed], "yes");
        }
        EXPECT_EQ(ann[GameField::Win], "1");
        EXPECT_EQ(ann[GameField::Loss], "0");
        EXPECT_EQ(bob[GameField::Win], "0");
        EXPECT_EQ(bob[GameField::Loss], "1");

        const StatsRecord* annStats = StatsOf(*files, "Ann");
        const StatsRecord* bobStats = StatsOf(*files, "Bob");
        ASSERT_NE(annStats, nullptr);
        ASSERT_NE(bobStats, nullptr);
        EXPECT_EQ((*annStats)[StatsField::CGames], "1");
        EXPECT_EQ((*annStats)[StatsField::CRecWins], "1");
        EXPECT_EQ((*bobStats)[StatsField::CGames], "1");
        EXPECT_EQ((*bobStats)[StatsField::CRecLosses], "1");
        EXPECT_EQ((*annStats)[StatsField::CHighScore], "529");
        EXPECT_EQ((*bobStats)[StatsField::CHighScore], "225");
    }
    // The duel's two records are the same on both sides, field for field.
    for (int number : {4, 5})
        for (std::size_t field = 1; field <= GameRecord::FieldCount; ++field)
            EXPECT_EQ(onA->GameRecords[number][field], onB->GameRecords[number][field])
                << number << ":" << field;
    const struct {
        const RecordStore* files;
        const char* name;
        const char* home;
        const char* computer;
    } others[] = {{onA.get(), "Bob", "2222222", "BETA"}, {onB.get(), "Ann", "1111111", "ALPHA"}};
    for (const auto& other : others) {
        SCOPED_TRACE(other.name);
        ASSERT_EQ(other.files->PlayerCount, 2);
        const PlayerRecord& entry = other.files->PlayerList[2];
        EXPECT_EQ(entry[PlayerField::Name], other.name);
        EXPECT_EQ(entry[PlayerField::HomeHost], other.home);
        EXPECT_EQ(entry[PlayerField::HostName], other.computer);
        EXPECT_EQ(entry[PlayerField::Password], password(other.name));
        EXPECT_EQ(entry[PlayerField::Status], "ACTIVE");
    }

    // ---- Either file loaded again is the duel already played.
    const struct {
        Installation* site;
        const char* step;
        const char* player;
        const char* savedAs;
        QByteArray bytes;
    } again[] = {{&B, "optPlay", "Bob", "duel.txt", mails[0].AttachmentBytes},
                 {&A, "optComplete", "Ann", "results.txt", mails[1].AttachmentBytes}};
    for (const auto& load : again) {
        SCOPED_TRACE(load.step);
        at(*load.site);
        const int games = world->store.GameCount;
        const int players = world->store.PlayerCount;
        letsPlay(load.step, load.player);
        if (std::string(load.step) == "optPlay")
            loadReceived<frmShadowPlay>(load.savedAs, load.bytes);
        else
            loadReceived<frmShadowComplete>(load.savedAs, load.bytes);
        ASSERT_EQ(Messages().shown.size(), 1u);
        EXPECT_EQ(Messages().last().text,
                  "Records indicate that a game saved in this file has already been played!");
        EXPECT_EQ(Messages().last().title, "Duplicate Game Error!");
        EXPECT_EQ(world->store.GameCount, games);
        EXPECT_EQ(world->store.PlayerCount, players);
    }
    EXPECT_EQ(sink().Received().size(), 2u);
}

// Neither mail can be sent: each player sends the file the game kept in his data folder himself, and the
// duel is completed from it as from a mail, both its games recorded on the creator's computer.
TEST_F(ShadowDuel, CompletedFromTheFilesKeptWhenNeitherMailCouldBeSent) {
    const MailTransport previous = SetMailTransport(FailingTransports[0].transport);
    at(A);
    ASSERT_TRUE(createDuel());
    for (int round = 1; round <= 12; ++round)
        turn("66666", round <= 6 ? "msfNumbers" : "msfBlackjack", (round - 1) % 6 + 1);
    EXPECT_EQ(endGame(2).detail, MailFailedDetail(A.folder + "ShadowOpponent.txt"));
    const QByteArray duel = QByteArray::fromStdString(FileBytes(A.folder + "ShadowOpponent.txt"));

    at(B);
    letsPlay("optPlay", "Bob");
    ASSERT_TRUE(goOnWith<frmShadowPlay>("duel.txt", duel, "Ann"));
    for (int round = 1; round <= 12; ++round) {
        turn("11111", round <= 6 ? "msfNumbers" : "msfBlackjack", (round - 1) % 6 + 1);
        shadowTurn();
    }
    EXPECT_EQ(endGame(2).detail, MailFailedDetail(B.folder + "ShadowResults.txt"));
    const QByteArray results = QByteArray::fromStdString(FileBytes(B.folder + "ShadowResults.txt"));

    at(A);
    letsPlay("optComplete", "Ann");
    ASSERT_TRUE(goOnWith<frmShadowComplete>("results.txt", results, "Bob"));
    ASSERT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(Messages().last().title, "And The Winner Is...");
    endGame(2);
    SetMailTransport(previous);

    const RecordStore& store = world->store;
    ASSERT_EQ(store.GameCount, 5);
    EXPECT_EQ(store.GameRecords[4][GameField::Player], "Bob");
    EXPECT_EQ(store.GameRecords[5][GameField::Player], "Ann");
    for (int number : {4, 5}) {
        EXPECT_EQ(store.GameRecords[number][GameField::Type], "Competition");
        EXPECT_EQ(store.GameRecords[number][GameField::Completed], "yes");
    }
    ASSERT_NE(StatsOf(store, "Bob"), nullptr);
    EXPECT_EQ((*StatsOf(store, "Ann"))[StatsField::CGames], "1");
    EXPECT_TRUE(sink().Received().empty());
}

} // namespace
} // namespace mk::test
