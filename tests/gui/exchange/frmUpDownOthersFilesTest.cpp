/*
 * Tests the exchange screen's file side. It saves game or statistics records, of one player or of
 * everybody, to the floppy folder or to a file picked in a save dialog; it loads such a file to
 * offer its players; and it commits the loaded games into the store. Files are written
 * shift-encoded, and words decodes, trims and splits one on ";" so the tests can check its layout
 * word by word. SeenProgress records every paint of the progress caption, with the screen's
 * enabled state and pointer at that moment, so the progress tests can check the screen was locked
 * through long work. The fixture's helpers check the idle screen, a single message box, and
 * whether the load list and the commit label show something loaded.
 */
#include <QFileInfo>
#include <gtest/gtest.h>

#include "ExchangeFixture.h"
#include "core/platform/Files.h"
#include "core/records/Shift.h"
#include "core/util/Text.h"

namespace mk {
namespace {

using test::Messages;

// What the player sees each time the progress caption is painted: the caption, and whether the
// screen then took no input and showed the hourglass.
class SeenProgress : public QObject {
  public:
    // The filter is installed on the caption alone, so only its events reach eventFilter.
    SeenProgress(QLabel* caption, const Form* screen) : caption_(caption), screen_(screen) {
        caption->installEventFilter(this);
    }
    struct Sight {
        std::string caption;
        bool screenEnabled;
        int pointer;
    };
    std::vector<Sight> seen;
    // Collapses runs of equal captions, so each caption is listed once per run: A, A, B, A gives
    // A, B, A.
    std::vector<std::string> captions() const {
        std::vector<std::string> texts;
        for (const Sight& sight : seen)
            if (texts.empty() || texts.back() != sight.caption)
                texts.push_back(sight.caption);
        return texts;
    }

  protected:
    // Records the state at the moment of painting, because that is what the player sees.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == caption_ && event->type() == QEvent::Paint)
            seen.push_back({caption_->text().toStdString(), screen_->isEnabled(), screen_->MousePointer()});
        // The base filter returns false, so the paint still goes on.
        return QObject::eventFilter(watched, event);
    }

  private:
    QLabel* caption_;
    const Form* screen_;
};

class frmUpDownOthersFilesTest : public test::ExchangeTest {
  protected:
    // The screen after a long piece of work: open to input, the normal pointer, no wait labels.
    void expectIdle() const {
        EXPECT_TRUE(screen->isEnabled());
        EXPECT_EQ(screen->MousePointer(), PointerNormal);
        EXPECT_FALSE(label("lblSaveDisplay_0")->isVisible());
        EXPECT_FALSE(label("lblSaveDisplay_1")->isVisible());
    }
    void expectMessage(const std::string& text, const std::string& title, MsgIcon icon) const {
        ASSERT_EQ(shown(), (std::vector<std::string>{text}));
        EXPECT_EQ(Messages().last().title, title);
        EXPECT_EQ(Messages().last().icon, icon);
    }
    // The words of an exchange file as written.
    static std::vector<std::string> words(const std::string& path) {
        std::string text;
        EXPECT_TRUE(ReadTextFile(path, text));
        const std::string plain = TrimSpaces(DecodeShift(text));
        // The buffer holds 5000 words; words beyond that are not returned.
        std::vector<std::string> split(5000);
        int count = 0;
        SplitWords(plain, ";", split, count);
        // count can be more than 5000, so it is capped before the resize.
        split.resize(static_cast<std::size_t>(std::min(count, 5000)));
        return split;
    }
    void writeShifted(const std::string& path, const std::string& plain) {
        ASSERT_TRUE(WriteTextFile(path, EncodeShift(plain), false));
    }
    void expectLoaded(const std::vector<std::string>& players, const QString& notice) const {
        // The load list puts <Everybody> last, after the players. The save list puts it first, at
        // entry 0.
        EXPECT_EQ(entries(list(0)), players);
        EXPECT_EQ(list(0)->currentIndex(), 0);
        EXPECT_TRUE(list(0)->isEnabled());
        EXPECT_TRUE(label("lblTypeNotify")->isVisible());
        EXPECT_EQ(label("lblTypeNotify")->text(), notice);
        EXPECT_TRUE(label("lblCommit")->isEnabled());
        EXPECT_EQ(ForeColor(label("lblCommit")), VbBlue);
    }
    // VbGray is used when no file was found or chosen; CommitRefusedColor is used after a file was
    // read and refused.
    void expectNothingLoaded(unsigned int commitColour) const {
        EXPECT_EQ(entries(list(0)), (std::vector<std::string>{"-----------"}));
        EXPECT_EQ(list(0)->currentText(), "-----------");
        EXPECT_FALSE(list(0)->isEnabled());
        EXPECT_FALSE(label("lblCommit")->isEnabled());
        EXPECT_EQ(ForeColor(label("lblCommit")), commitColour);
    }
    void twoPlayersWithGames() {
        addPlayer("Ann");
        addPlayer("Bob");
        addGame("Ann", 250, "10:00:00");
        addGame("Bob", 230, "10:00:00");
        addGame("Ann", 260, "11:00:00");
        addStats("Ann");
        addStats("Bob");
    }
};

TEST_F(frmUpDownOthersFilesTest, ASaveToTheFloppyIsAnnouncedAndItsLoadOffersThePlayersOfTheFile) {
    twoPlayersWithGames();
    insertFloppy();
    open();
    click("lblSave_0");
    expectMessage("Record Saved!", "Saved!", MsgIcon::Information);
    expectIdle();
    const std::vector<std::string> saved = words(floppyFile());
    // Three games at 44 words each. "GAME" is word 0, the first player is word 1, and the second
    // game's player is word 45.
    ASSERT_EQ(saved.size(), 3u * 44u);
    EXPECT_EQ(saved[0], "GAME");
    EXPECT_EQ(saved[1], "Ann");
    EXPECT_EQ(saved[44 + 1], "Bob");

    Messages().clear();
    store().GameCount = 7; // the commit appends after whatever is stored when the file is loaded
    world->GameToFold = 0;
    click("lblLoad_0");
    EXPECT_TRUE(shown().empty());
    expectLoaded({"Ann", "Bob", "<Everybody>"}, "Game Record Add");
    EXPECT_EQ(list(0)->currentText(), "Ann");
    // The load records the GameCount of that moment, 7, as the place where the commit appends.
    EXPECT_EQ(world->GameToFold, 7);
    expectIdle();
}

// Bob holds two statistics records (one renamed in the record editor, say): his file carries both
// and reads back.
TEST_F(frmUpDownOthersFilesTest, AStatisticsFileOfOnePlayerLoadsWithoutEverybody) {
    twoPlayersWithGames();
    addStats("Bob");
    insertFloppy();
    open();
    click(saveOption(2));
    choose(list(1), 2); // Bob
    click("lblSave_0");
    expectMessage("Record Saved!", "Saved!", MsgIcon::Information);
    const std::vector<std::string> saved = words(floppyFile());
    // The kind word once, then both of Bob's 92-word records; word 93 starts the second.
    ASSERT_EQ(saved.size(), 1u + 2u * 92u);
    EXPECT_EQ(saved[0], "STATISTICS");
    EXPECT_EQ(saved[1], "Bob");
    EXPECT_EQ(saved[1 + 92], "Bob");

    Messages().clear();
    world->GameToFold = -1;
    click("lblLoad_0");
    EXPECT_TRUE(shown().empty());
    expectLoaded({"Bob"}, "Statistics Record Add");
    EXPECT_EQ(world->GameToFold, -1); // only a file of games sets where the commit appends
}

// Everybody's statistics before any are recorded: the save writes the kind word alone, and its load
// takes nothing, without calling the file incompatible.
TEST_F(frmUpDownOthersFilesTest, EverybodysStatisticsWithoutRecordsLoadsNothingWithoutAMessage) {
    addPlayer("Ann");
    addPlayer("Bob");
    insertFloppy();
    open();
    click(saveOption(2));
    ASSERT_EQ(list(1)->currentText(), "<Everybody>");
    click("lblSave_0");
    expectMessage("Record Saved!", "Saved!", MsgIcon::Information);
    EXPECT_EQ(words(floppyFile()), (std::vector<std::string>{"STATISTICS"}));

    // Shown first, so the test can see that the load hides it.
    label("lblTypeNotify")->show();
    Messages().clear();
    click("lblLoad_0");
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(label("lblTypeNotify")->isVisible());
    expectNothingLoaded(CommitRefusedColor);
    expectIdle();
}

// Ann has statistics but no games, and Bob has a game but no statistics. Each case asks for the
// kind that player lacks.
TEST_F(frmUpDownOthersFilesTest, AKindAndPlayerWithoutRecordsWritesNothing) {
    addPlayer("Ann");
    addPlayer("Bob");
    addGame("Bob", 200);
    addStats("Ann");
    insertFloppy();
    const struct {
        int kind;
        int player; // entry of the save-side list
        std::string message;
    } cases[] = {
        {1, 1, "Ann cannot be saved in a Game Record format!"},
        {2, 2, "Bob cannot be saved in a Game Record format!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        open();
        Messages().clear();
        click(saveOption(c.kind));
        choose(list(1), c.player);
        click("lblSave_0");
        expectMessage(c.message, "Error!", MsgIcon::Critical);
        expectIdle();
        // The refused save leaves no file on the floppy.
        EXPECT_FALSE(PathExists(floppyFile()));
        close();
    }
}

TEST_F(frmUpDownOthersFilesTest, WithoutAFloppyFolderThereIsNoDiskAndNothingIsMade) {
    twoPlayersWithGames();
    open();
    click("lblSave_0");
    expectMessage("You don't have a disk in the disk drive!!", "Error", MsgIcon::Critical);
    expectIdle();
    // Without insertFloppy there is no Floppy folder, and the save does not create one.
    EXPECT_FALSE(QFileInfo::exists(home->path() + "/Floppy"));

    Messages().clear();
    click("lblLoad_0");
    EXPECT_TRUE(shown().empty());
    // The load shows no box and offers nothing, and the commit stays gray.
    expectNothingLoaded(VbGray);
    EXPECT_FALSE(label("lblTypeNotify")->isVisible());
}

TEST_F(frmUpDownOthersFilesTest, AFloppyFileThatCannotBeWrittenIsReportedAndNotAnnounced) {
    twoPlayersWithGames();
    insertFloppy();
    // A folder in the file's place: no write can replace it, whoever runs the test.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(floppyFile())));
    open();
    click("lblSave_0");
    expectMessage("Unable to save file SharedKelvaroStats.txt!", "Error!", MsgIcon::Critical);
    expectIdle();
    // The failed save leaves the folder in place.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(floppyFile())).isDir());
}

// A player whose name another computer would refuse (here one edited to end in a blank) stops every
// save that would carry him, of one player or of everybody, to the floppy or a chosen file: the save
// names him and writes nothing, not even the other players' records.
TEST_F(frmUpDownOthersFilesTest, APlayerWhoseNameCannotTravelIsNamedAndNothingIsWritten) {
    // The save list then holds <Everybody>, Ann and Ann Lee, at entries 0 to 2.
    for (const std::string& player : {std::string("Ann"), std::string("Ann Lee ")}) {
        addPlayer(player);
        addGame(player, 250);
        addStats(player);
    }
    insertFloppy();
    const std::string message = "\"Ann Lee \" cannot be saved in a Game Record format! Another computer "
                                "takes only a player's name of 1 to 8 characters, with no blank or no-break "
                                "space at its start or end and no soft hyphen.";
    open();
    // Eight saves: two kinds, everybody or Ann Lee, to the floppy or to a chosen file.
    for (const int kind : {1, 2})
        for (const int player : {0, 2}) // <Everybody>, Ann Lee
            for (const char* save : {"lblSave_0", "lblSave_1"}) {
                SCOPED_TRACE(std::to_string(kind) + " " + std::to_string(player) + " " + save);
                Messages().clear();
                click(saveOption(kind));
                choose(list(1), player);
                click(save);
                expectMessage(message, "Error!", MsgIcon::Critical);
                expectIdle();
            }
    // The chosen-file save is refused before its dialog is asked.
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_FALSE(PathExists(floppyFile()));
}

TEST_F(frmUpDownOthersFilesTest, ASaveReplacesTheFloppyFileThatWasThere) {
    twoPlayersWithGames();
    insertFloppy();
    // 100000 bytes of x, so a save that only overwrote the start would leave them behind.
    ASSERT_TRUE(WriteTextFile(floppyFile(), std::string(100000, 'x'), false));
    open();
    click(saveOption(2));
    choose(list(1), 1); // Ann
    click("lblSave_0");
    const std::vector<std::string> saved = words(floppyFile());
    // 93 words, the kind word and one 92-word record, so the old content is gone.
    ASSERT_EQ(saved.size(), 93u);
    EXPECT_EQ(saved[1], "Ann");
}

TEST_F(frmUpDownOthersFilesTest, TheSaveDialogProposesTheFileAndOnlyAWrittenFileIsAnnounced) {
    twoPlayersWithGames();
    const struct {
        const char* what;
        DialogOutcome outcome;
        std::string path;
        std::vector<std::string> messages;
        bool written;
    } cases[] = {
        {"cancelled", DialogOutcome::Cancelled, {}, {}, false},
        {"failed", DialogOutcome::Failed, {}, {"Unable to save file SharedKelvroStats.txt!"}, false},
        {"chosen", DialogOutcome::Chosen, homeFile("mine.txt"), {"Record Saved!"}, true},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Messages().clear();
        dialogs.asked.clear();
        dialogs.choices.push_back({c.outcome, c.path});
        click("lblSave_1");
        EXPECT_EQ(shown(), c.messages);
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_TRUE(dialogs.asked[0].save);
        EXPECT_EQ(dialogs.asked[0].fileName, "SharedKelvroStats.txt");
        EXPECT_EQ(dialogs.asked[0].filter.toStdString(), "Text Documents (*.txt)");
        EXPECT_EQ(PathExists(homeFile("mine.txt")), c.written);
        expectIdle();
    }
    // The file written with the default kind and player holds all three games.
    EXPECT_EQ(words(homeFile("mine.txt")).size(), 3u * 44u);
}

TEST_F(frmUpDownOthersFilesTest, TheOpenDialogLoadsTheChosenFileAndACancelChangesNothing) {
    twoPlayersWithGames();
    // Name Cy, a 9, then fields 3 to 92 as zeros: one 92-word statistics record.
    std::string record = "Cy;9";
    for (int field = 3; field <= 92; ++field)
        record += ";0";
    writeShifted(homeFile("theirs.txt"), "STATISTICS;" + record);
    open();
    dialogs.choices.push_back({DialogOutcome::Cancelled, {}});
    click("lblLoad_1");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_FALSE(dialogs.asked[0].save);
    EXPECT_EQ(dialogs.asked[0].fileName, "SharedKelvroStats.txt");
    EXPECT_EQ(dialogs.asked[0].filter.toStdString(), "Text Documents (*.txt)");
    EXPECT_TRUE(shown().empty());
    // A cancelled open dialog leaves the list empty and the commit gray.
    expectNothingLoaded(VbGray);

    choosePath(homeFile("theirs.txt"));
    click("lblLoad_1");
    EXPECT_TRUE(shown().empty());
    expectLoaded({"Cy"}, "Statistics Record Add");
    expectIdle();
}

TEST_F(frmUpDownOthersFilesTest, AFileOfAnotherKindIsRefusedAndTakesTheCommitAway) {
    twoPlayersWithGames();
    insertFloppy();
    open();
    click("lblSave_0");
    click("lblLoad_0");
    ASSERT_TRUE(label("lblCommit")->isEnabled());
    const std::string good = words(floppyFile())[1];
    EXPECT_EQ(good, "Ann");

    const struct {
        const char* what;
        std::string plain;
    } refused[] = {
        {"a kind word in lower case", "game;Ann"},
        {"a game record cut short", "GAME;Ann;Competition;4242"},
        {"an unknown kind", "RESULTS;1;2;3"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        Messages().clear();
        writeShifted(floppyFile(), c.plain);
        click("lblLoad_0");
        expectMessage("This file is not compatible with MirraboKelvaro!", "Error during load sequence!",
                      MsgIcon::Critical);
        expectNothingLoaded(CommitRefusedColor);
        expectIdle();
    }
    // An empty file, or one of nothing but blanks and line breaks, from the floppy or chosen, afterwards
    // hides the kind and changes nothing else.
    for (const char* load : {"lblLoad_0", "lblLoad_1"}) {
        // The same floppy file serves both loads; for the chosen-file load, choosePath answers the
        // dialog with it.
        for (const char* blank : {"", "   ", "\r\n", " \r\n\r\n \n"}) {
            SCOPED_TRACE(std::string(load) + " \"" + blank + "\"");
            QFile file(QString::fromStdString(floppyFile()));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(blank);
            file.close();
            choosePath(floppyFile());
            label("lblTypeNotify")->show();
            Messages().clear();
            click(load);
            EXPECT_TRUE(shown().empty());
            EXPECT_FALSE(label("lblTypeNotify")->isVisible());
            expectNothingLoaded(CommitRefusedColor);
        }
    }
}

TEST_F(frmUpDownOthersFilesTest, AHugeFileIsRefusedWithoutBeingReadWhole) {
    insertFloppy();
    const std::string chosen = homeFile("film.txt");
    for (const std::string& path : {floppyFile(), chosen}) {
        // Sparse: it takes no disk space, yet reading it whole would take 64 GiB of memory.
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // qint64{64} << 30 is 68,719,476,736 bytes.
        ASSERT_TRUE(file.resize(qint64{64} << 30));
    }
    open();
    choosePath(chosen);
    for (const char* load : {"lblLoad_0", "lblLoad_1"}) {
        SCOPED_TRACE(load);
        Messages().clear();
        click(load);
        expectMessage("This file is not compatible with MirraboKelvaro!", "Error during load sequence!",
                      MsgIcon::Critical);
        expectNothingLoaded(CommitRefusedColor);
        expectIdle();
    }
}

TEST_F(frmUpDownOthersFilesTest, ACommitReportsAndIsOfferedOnlyOncePerLoad) {
    twoPlayersWithGames();
    insertFloppy();
    open();
    click("lblSave_0");
    // Another computer's view: the same file, but the games are not stored here.
    store().GameCount = 0;
    click("lblLoad_0");
    choose(list(0), 2); // <Everybody>
    Messages().clear();
    // With GameCount at 0, every game in the file is new.
    click("lblCommit");
    expectMessage("3 out of 3 record(s) were added to the game file!", "RECORDS SUCCESSFULLY ADDED!",
                  MsgIcon::Information);
    // All three games were appended, and the commit is taken away until the next load.
    EXPECT_EQ(store().GameCount, 3);
    EXPECT_FALSE(label("lblCommit")->isEnabled());
    EXPECT_EQ(ForeColor(label("lblCommit")), VbBlue); // its colour stays until the next load
    expectIdle();

    // The same file again: every game is here now.
    click("lblLoad_0");
    Messages().clear();
    click("lblCommit");
    ASSERT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(Messages().last().title, "NO RECORDS ADDED!");
    EXPECT_EQ(Messages().last().icon, MsgIcon::Critical);
    EXPECT_EQ(store().GameCount, 3);
}

class frmUpDownOthersFilesTest_Progress : public frmUpDownOthersFilesTest {
  protected:
    void gamesOfAnn(int count) {
        addPlayer("Ann");
        for (int g = 0; g < count; ++g)
            addGame("Ann", 200 + g, "10:" + std::to_string(10 + g / 60) + ":" + std::to_string(10 + g % 60));
        insertFloppy();
    }
};

TEST_F(frmUpDownOthersFilesTest_Progress, NinetyNineGamesAreSavedAndCommittedWithoutProgress) {
    gamesOfAnn(99);
    open();
    // Watches the second save-display label, where progress captions appear.
    SeenProgress progress(label("lblSaveDisplay_1"), screen);
    click("lblSave_0");
    // Saving 99 games paints no progress.
    EXPECT_TRUE(progress.seen.empty());
    // The load's decoding shows its progress whatever the file's size.
    store().GameCount = 0;
    click("lblLoad_0");
    // Unlike the save and the commit, the load paints its progress even for 99 games.
    ASSERT_FALSE(progress.seen.empty());
    EXPECT_EQ(progress.captions().back(), "Loading Records");
    progress.seen.clear();
    click("lblCommit");
    EXPECT_EQ(store().GameCount, 99);
    // Committing 99 games paints no progress either.
    EXPECT_TRUE(progress.seen.empty());
    expectIdle();
}

TEST_F(frmUpDownOthersFilesTest_Progress, LongWorkShowsItsProgressOnADisabledScreenUnderTheHourglass) {
    gamesOfAnn(120);
    open();
    SeenProgress progress(label("lblSaveDisplay_1"), screen);
    click("lblSave_0");
    const std::vector<std::string> saving = progress.captions();
    ASSERT_FALSE(saving.empty());
    // With 120 games the save paints "Saving - 100%" at some point and ends on "Encoding - 100%".
    EXPECT_EQ(saving.back(), "Encoding - 100%");
    EXPECT_NE(std::find(saving.begin(), saving.end(), "Saving - 100%"), saving.end());
    // At every paint during the save, the screen took no input and showed the hourglass.
    for (const auto& sight : progress.seen) {
        EXPECT_FALSE(sight.screenEnabled) << sight.caption;
        EXPECT_EQ(sight.pointer, PointerHourglass) << sight.caption;
    }
    expectIdle();

    progress.seen.clear();
    store().GameCount = 0;
    click("lblLoad_0");
    EXPECT_EQ(progress.captions().back(), "Loading Records");
    expectIdle();

    progress.seen.clear();
    click("lblCommit");
    const std::vector<std::string> committing = progress.captions();
    ASSERT_FALSE(committing.empty());
    // The commit ends on "Loading - 100%"; at every paint, the screen took no input.
    EXPECT_EQ(committing.back(), "Loading - 100%");
    for (const auto& sight : progress.seen)
        EXPECT_FALSE(sight.screenEnabled) << sight.caption;
    expectIdle();
}

} // namespace
} // namespace mk
