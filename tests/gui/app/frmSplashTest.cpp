/*
 * Drives the start-up screen through a test world and checks what it loads, what it shows and
 * which screen follows it. The SplashTest fixture opens the splash, records every caption of its
 * loading label and fires its one timer tick by hand. The tick reads the data files, or creates
 * first-run vitals when there are none, and then opens either the main menu or the saving screen.
 * Helpers close the menu so the saving screen writes the tables back, rebuild the world on the
 * same folder, and edit encoded files field by field. These edits feed a parameterised suite that
 * checks how damaged files are copied and reported.
 */
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryFile>
#include <QTest>
#include <csignal>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

#include "common/TestWorld.h"
#include "core/platform/Clock.h"
#include "core/platform/ProgramEnd.h"
#include "core/platform/RunTimeError.h"
#include "core/records/Shift.h"
#include "gui/app/ShownCaptions.h"
#include "gui/app/Startup.h"
#include "gui/app/frmMain.h"
#include "gui/app/frmShutdown.h"
#include "gui/app/frmSplash.h"
#include "gui/widgets/FormTimer.h"

namespace mk {
namespace {

using test::Messages;
using test::ShownCaptions;

// Hand-written data files. Each shifted file is given with its plain text above it.
// 4242;Den PC;3/1/2003;Ann;pw1;2000;500;2500;1500;Bob;7500;;
const std::string VitalsFile = "1/1/8Abk\035M@80,.,/--08>kk8mt.8/---82--8/2--8.2--8?l_842--88\r\n";
// Competition;2;Ann;Bob;;;Ann;ann@x.org;bob@y.org;;;;;;;;;0
const std::string MemoryFile = "@ljmbqfqflk8/8>kk8?l_888>kk8^kk=u+lod8_l_=v+lod888888888-\r\n";
// Ann;4242;Den PC;ACTIVE;3/1/2003;Newbie;;pw1;0;Bob;4242;Den PC;ACTIVE;3/2/2003;Newbie;;Secret;0
const std::string PlayerFile =
    ">kk81/1/8Abk\035M@8>@QFSB80,.,/--08Kbt_fb88mt.8-8?l_81/1/8Abk\035M@8>@QFSB80,/,/--08"
    "Kbt_fb88Pb`obq8-\r\n";
// Ann;4242 and then 105 whole numbers: 21;5;12;19;3;10;17;1;8;15;22;6;13;20;4;11;18;2;9;16;0;7;14;...
const std::string StatsFile =
    ">kk81/1/8/.828./8.6808.-8.48.858.28//838.08/-818..8.58/868.38-848.18/.828./8.6808.-8.48.858.28//838.08/-"
    "818..8.58/868.38-848.18/.828./8.6808.-8.48.858.28//838.08/-818..8.58/868.38-848.18/.828./"
    "8.6808.-8.48.858."
    "28//838.08/-818..8.58/868.38-848.18/.828./8.6808.-8.48.858.28//838.0\r\n";
// Plain: two games, 37 fields each.
const std::string GameFile =
    "Ann;Self-Challenge;4242;3/5/"
    "2003;10:00:00;10:12:30;yes;no;no;18;15;12;9;6;3;63;50;40;40;25;20;22;197;260;"
    "1;22;40;60;75;110;135;150;170;190;215;240;260;"
    "Bob;Competition;4242;3/6/"
    "2003;20:00:00;20:15:00;yes;yes;no;24;20;16;12;8;4;84;0;40;30;25;24;21;140;224;2;"
    "20;40;60;80;100;120;140;160;180;200;210;224\r\n";
// Shifted, the older edition's form of the first game above.
const std::string OldGameFile =
    ">kk8Pbic*@e^iibkdb81/1/80,2,/--08.-7--7--8.-7./70-8vbp8kl8kl8.58.28./86838083082-81-"
    "81-8/28/-8//8.648/3-8.8//81-83-8428..-8.028.2-8.4-8.6-8/.28/1-8/3-\r\n";

// The lblLoading texts in the order a full load shows them, starting with the label's empty text
// at open; the first-run test compares the whole recorded sequence against this.
const std::vector<std::string> LoadingSteps = {
    "",
    "Loading Player List Records",
    "Loading Game Records",
    "Loading Statistics",
    "Loading Memory Settings",
    "Loading Complete, System Check",
};

// The whole text of the conversion notice, compared character for character, including its CR LF
// paragraph break.
const std::string ConversionText =
    "Game Records for Ambrel 2002 will be modified to comply with VX 2002.  No games will be lost however "
    "games will not be saved under the Ambrel 2002 format. Therefore to save game progress all future games "
    "will have to be played in VX 2002.\r\n\r\nKelvaro will shut down to save changes!";

// Fixture whose helpers work on the one splash opened by open(), so timer(), start() and every
// captions check need open() to have run first.
class SplashTest : public test::WorldTest {
  protected:
    // Waits until the window is exposed before attaching the caption recorder, so the recorder
    // sees the label from its initial text onward.
    frmSplash& open() {
        splash = &screens->show<frmSplash>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(splash));
        captions = std::make_unique<ShownCaptions>(splash->findChild<QLabel*>("lblLoading"));
        return *splash;
    }
    // Dereferences splash, so it is only valid after open().
    FormTimer* timer() { return splash->findChild<FormTimer*>("Timer1"); }
    // The start-up screen's one tick.
    void start() {
        open();
        timer()->tick();
    }
    // Every file sits at the top of the data folder except the current game file, which lives in
    // the VX subfolder.
    void writeEveryFile() {
        writeDataFile("vitals1.ini", VitalsFile);
        writeDataFile("mf1.ini", MemoryFile);
        writeDataFile("pl1.ini", PlayerFile);
        writeDataFile("sf1.ini", StatsFile);
        writeDataFile("VX/gf1.ini", GameFile);
    }
    // Closes the main menu as the user does and lets the saving screen tick.
    void closeMenuAndSave() {
        frmMain* menu = screens->find<frmMain>();
        ASSERT_NE(menu, nullptr);
        menu->close();
        frmShutdown* saving = screens->find<frmShutdown>();
        ASSERT_NE(saving, nullptr);
        EXPECT_THROW(saving->findChild<FormTimer*>("tmrSave")->tick(), ProgramEnded);
    }
    // A reference into the current world's store; restart() replaces the world, so references
    // taken before a restart must not be used after it.
    const VitalsRecord& vitals() { return world->store.Vitals; }
    // A fresh run of the program on the same data folder.
    void restart() {
        screens.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        world = std::make_unique<World>();
        screens = std::make_unique<Screens>(*world);
        RegisterAppScreens(*screens);
        Messages().clear();
    }
    // The click only records the choice; the option acts when the menu's delay timer ticks, so the
    // tick must follow the click.
    static void choose(frmMain& menu, int k) {
        QTest::mouseClick(menu.findChild<QLabel*>(QString("lblOption_%1").arg(k)), Qt::LeftButton, {},
                          QPoint(4, 4));
        menu.findChild<FormTimer*>("tmrInternetDelay")->tick();
    }
    // False for directories, so a folder with a data file's name does not count as a file.
    bool isDataFile(const std::string& name) const {
        return QFileInfo(QString::fromStdString(dataFolder() + name)).isFile();
    }
    // Every file of the data folder and of VX, by its name under the data folder.
    std::vector<std::string> dataFolderFiles() const {
        std::vector<std::string> names;
        QDirIterator files(QString::fromStdString(dataFolder()), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            names.push_back(files.next().toStdString().substr(dataFolder().size()));
        std::sort(names.begin(), names.end());
        return names;
    }

    // Set by open() and left pointing at the last splash opened.
    frmSplash* splash = nullptr;
    // Replaced on every open(), so it only records the captions of the latest splash.
    std::unique_ptr<ShownCaptions> captions;
};

TEST_F(SplashTest, FirstRunInAnEmptyFolderDrawsTheHostAndOpensTheMenuWithOnlyCreateAPlayer) {
    // The single random value fixes the host number; 0.5 must give "5000000".
    random.values = {0.5};
    open();
    EXPECT_TRUE(QFileInfo(QString::fromStdString(dataFolder())).isDir());
    // Masking with 0x0077 keeps only the Qt group and other permission bits, so zero means only
    // the owner has any access.
    EXPECT_EQ(QFileInfo(QString::fromStdString(dataFolder())).permissions() & 0x0077,
              0); // private to the user
    EXPECT_EQ(splash->findChild<QLabel*>("lblTitle")->text(), "MirraboKelvaro");
    EXPECT_EQ(splash->MousePointer(), PointerHourglass);
    EXPECT_TRUE(timer()->isEnabled());
    EXPECT_EQ(timer()->interval(), 1200);

    timer()->tick();

    // A first run draws the host number, reseeds the generator and takes the start date from the
    // test clock.
    EXPECT_EQ(vitals()[VitalsField::HostNumber], "5000000");
    EXPECT_GE(random.reseeds, 1);
    EXPECT_EQ(vitals()[VitalsField::StartDate], clock.date);
    const std::vector<std::string> defaults = {"2000", "500", "2500", "1500"};
    for (std::size_t i = 0; i < defaults.size(); ++i)
        EXPECT_EQ(vitals()[VitalsField::AdminPass + 1 + i], defaults[i]);
    EXPECT_EQ(vitals()[VitalsField::AdminPass + 6], "7500");
    EXPECT_EQ(world->store.Memory[MemoryField::RecentEmailSlot], "0");
    // A first run in an empty folder leaves the player, game and statistics tables all empty.
    EXPECT_EQ(world->store.PlayerCount + world->store.GameCount + world->store.StatsCount, 0);
    EXPECT_EQ(captions->shown, LoadingSteps);

    EXPECT_EQ(world->CurrentForm, "frmMain");
    EXPECT_EQ(screens->find<frmSplash>(), nullptr);
    frmMain* menu = screens->find<frmMain>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(menu->findChild<QLabel*>(QString("lblOption_%1").arg(k))->isEnabled(), k == 4) << k;
    EXPECT_EQ(menu->findChild<QLabel*>("lblMemory")->text(), "0.0%");
    EXPECT_EQ(menu->findChild<QLabel*>("lblHostID")->text(), "");
    EXPECT_TRUE(Messages().shown.empty());
}

TEST_F(SplashTest, HostNumbersCoverTheWholeRange) {
    const std::vector<std::pair<double, std::string>> cases = {
        {0.0, "1"}, {0.5, "5000000"}, {0.99999999999, "9999999"}};
    for (const auto& [rnd, expected] : cases) {
        // Cleared so each pass starts like a first launch; a later test shows that a splash opened
        // while CurrentForm is "frmMain" neither loads nor runs its timer.
        world->CurrentForm.clear();
        random.values = {rnd};
        start();
        EXPECT_EQ(vitals()[VitalsField::HostNumber], expected) << rnd;
        // Unloading the menu while CurrentForm is "frmMain" opens the saving screen, which this
        // pass must also unload before the next splash opens.
        screens->find<frmMain>()->Unload(); // CurrentForm "frmMain": the saving screen opens
        world->CurrentForm = "elsewhere";
        screens->find<frmShutdown>()->Unload();
    }
}

TEST_F(SplashTest, AVitalsFileWithoutHostNumberIsAFirstRunAgain) {
    // ;Den PC;1/1/2001;Ann;pw1;1;2;3;4;;5;; (shifted)
    writeDataFile("vitals1.ini", "8Abk\035M@8.,.,/--.8>kk8mt.8.8/808188288\r\n");
    // 0.25 must give "2500000". An empty host number makes this a first run, yet the host and
    // admin names already in the file are kept.
    random.values = {0.25};
    start();
    EXPECT_EQ(vitals()[VitalsField::HostNumber], "2500000");
    EXPECT_EQ(vitals()[VitalsField::StartDate], clock.date);
    EXPECT_EQ(vitals()[VitalsField::HostName], "Den PC");
    EXPECT_EQ(vitals()[VitalsField::AdminName], "Ann");
}

// Also checks that the load-and-save round trip preserves every byte of the hand-written files.
TEST_F(SplashTest, HandWrittenFilesLoadAndAreWrittenBackByteForByteOnClose) {
    writeEveryFile();
    start();
    const RecordStore& store = world->store;
    EXPECT_EQ(vitals()[VitalsField::HostNumber], "4242");
    EXPECT_EQ(vitals()[VitalsField::StartDate], "3/1/2003"); // not a first run
    // Because the files exist, this is not a first run, so the generator is never reseeded.
    EXPECT_EQ(random.reseeds, 0);
    EXPECT_EQ(store.PlayerCount, 2);
    // The tables are indexed from 1, so index 2 is the second player and the second game.
    EXPECT_EQ(store.PlayerList[2][PlayerField::Password], "Secret");
    EXPECT_EQ(store.GameCount, 2);
    EXPECT_EQ(store.GameRecords[2][GameField::RoundPts(12)], "224");
    EXPECT_EQ(store.StatsCount, 1);
    EXPECT_EQ(store.Memory[MemoryField::LastOpponentEmail], "bob@y.org");
    frmMain* menu = screens->find<frmMain>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->findChild<QLabel*>("lblHostName")->text(), "Den PC");
    EXPECT_EQ(menu->findChild<QLabel*>("lblMemory")->text(), "0.0%");

    // Every file is written anew from the tables in memory.
    for (const char* name : {"vitals1.ini", "mf1.ini", "pl1.ini", "sf1.ini", "VX/gf1.ini"})
        QFile::remove(QString::fromStdString(dataFolder() + name));
    closeMenuAndSave();
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(readDataFile("vitals1.ini"), VitalsFile);
    EXPECT_EQ(readDataFile("mf1.ini"), MemoryFile);
    EXPECT_EQ(readDataFile("pl1.ini"), PlayerFile);
    EXPECT_EQ(readDataFile("sf1.ini"), StatsFile);
    EXPECT_EQ(readDataFile("VX/gf1.ini"), GameFile);
}

// Only gf1.ini exists, so the older game file is converted, and the program goes straight to the
// saving screen instead of the menu.
TEST_F(SplashTest, OnlyTheOlderGameFileIsConvertedThroughTheSavingScreen) {
    writeDataFile("gf1.ini", OldGameFile);
    start();
    ASSERT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(Messages().last().text, ConversionText);
    EXPECT_EQ(Messages().last().title, "Game File For Kelvaro");
    EXPECT_EQ(Messages().last().icon, MsgIcon::Information);
    EXPECT_EQ(world->store.GameCount, 1);
    EXPECT_EQ(world->store.GameRecords[1][GameField::Type], "Self-Challenge");
    EXPECT_EQ(world->CurrentForm, "frmShutdown");
    EXPECT_EQ(screens->find<frmSplash>(), nullptr);
    EXPECT_EQ(screens->find<frmMain>(), nullptr);
    frmShutdown* saving = screens->find<frmShutdown>();
    ASSERT_NE(saving, nullptr);
    EXPECT_EQ(saving->findChild<QLabel*>("lblShutdown")->text(), "MirraboKelvaro is shutting down.....");

    EXPECT_THROW(saving->findChild<FormTimer*>("tmrSave")->tick(), ProgramEnded);
    EXPECT_EQ(endings, 1);
    // The converted file holds just the first game. The text is cut before the ';' that precedes
    // "Bob", and the CR LF is added back.
    EXPECT_EQ(readDataFile("VX/gf1.ini"), GameFile.substr(0, GameFile.find("Bob;") - 1) + "\r\n");
    // The older file is left exactly as it was.
    EXPECT_EQ(readDataFile("gf1.ini"), OldGameFile);

    // The next start finds the current file and opens the menu; the older file is no longer read.
    screens = std::make_unique<Screens>(*world);
    world->CurrentForm.clear();
    // The older file is replaced with garbage, so a clean start proves it is ignored once
    // VX/gf1.ini exists.
    writeDataFile("gf1.ini", "not a game file at all\r\n");
    Messages().clear();
    start();
    EXPECT_TRUE(Messages().shown.empty());
    EXPECT_EQ(world->store.GameCount, 1);
    EXPECT_EQ(world->CurrentForm, "frmMain");
    EXPECT_NE(screens->find<frmMain>(), nullptr);
}

TEST_F(SplashTest, CannotBeClosedBeforeItsTickAndALaterLoadDoesNothing) {
    open();
    // Closing before the tick is refused, so the splash stays visible and registered.
    splash->close();
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(screens->find<frmSplash>(), splash);
    timer()->tick();
    EXPECT_EQ(world->CurrentForm, "frmMain");

    // Loaded again during the run: no timer, no loading, and the user may close it.
    world->store.PlayerCount = 7;
    frmSplash& again = screens->show<frmSplash>();
    EXPECT_FALSE(again.findChild<FormTimer*>("Timer1")->isEnabled());
    EXPECT_EQ(again.MousePointer(), PointerNormal);
    again.close();
    EXPECT_EQ(screens->find<frmSplash>(), nullptr);
    EXPECT_EQ(world->store.PlayerCount, 7);
}

TEST_F(SplashTest, AnUnreadableDataFileStopsWithItsOwnMessageInsteadOfLoadingEmpty) {
    writeEveryFile();
    QFile::remove(QString::fromStdString(dataFolder() + "pl1.ini"));
    // A directory under the file's name exists but cannot be read as a file, so loading must stop
    // instead of treating the file as empty.
    QDir().mkpath(QString::fromStdString(dataFolder() + "pl1.ini")); // there, but no file to read
    open();
    EXPECT_THROW(timer()->tick(), ProgramStopped);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Messages().last().text, "Unable to read KVPL settings!");
    EXPECT_EQ(screens->find<frmMain>(), nullptr);
}

TEST_F(SplashTest, AnyOtherFailureDuringTheTickStopsWithTheScreensOwnMessage) {
    // A clock whose Date throws makes the first run fail while it records the start date. Time
    // returns a fixed value so that only Date fails.
    struct BrokenClock : Clock {
        std::string Date() override { throw RunTimeError("Overflow"); }
        std::string Time() override { return "00:00:00"; }
    } broken;
    SetClock(&broken); // fails while the first run takes its start date
    open();
    EXPECT_THROW(timer()->tick(), ProgramStopped);
    // Restored straight after the tick because broken is a local; the global clock must not still
    // point at it once the test ends.
    SetClock(&clock);
    EXPECT_EQ(stops, 1);
    ASSERT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(Messages().last().text, "An error has occurred at frmSplash!");
    EXPECT_EQ(Messages().last().title, "Error!");
    EXPECT_EQ(Messages().last().icon, MsgIcon::Critical);
    // After the failure the pointer is reset from the hourglass to normal.
    EXPECT_EQ(splash->MousePointer(), PointerNormal);
    EXPECT_EQ(screens->find<frmMain>(), nullptr);
}

// ---- Damaged files ---------------------------------------------------------------------------------

// The fields of a one-line text, and the text again.
std::vector<std::string> SplitFields(const std::string& text) {
    // Splits on every ';'. "a;;b" gives "a", "" and "b", a trailing ';' gives a trailing empty
    // field, and an empty text gives one empty field.
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(';', from)) != std::string::npos; from = at + 1)
        fields.push_back(text.substr(from, at - from));
    fields.push_back(text.substr(from));
    return fields;
}
// The inverse of SplitFields, so joining the split fields of any text gives that text back
// unchanged.
std::string JoinFields(const std::vector<std::string>& fields) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i > 0 ? ";" : "") + fields[i];
    return text;
}

// A data file as the tests above give it (its text and CR LF), changed in its text.
enum class Coding { Shifted, Plain };
// Expects the file to end with CR LF and strips those two bytes. It decodes shifted text, applies
// the change to the field list, then joins, re-encodes and appends CR LF again.
template <class Change> std::string Changed(const std::string& file, Coding coding, Change&& change) {
    const std::string stored = file.substr(0, file.size() - 2);
    const std::string text = coding == Coding::Shifted ? DecodeShift(stored) : stored;
    std::vector<std::string> fields = SplitFields(text);
    change(fields);
    const std::string changed = JoinFields(fields);
    return (coding == Coding::Shifted ? EncodeShift(changed) : changed) + "\r\n";
}
// One field more after the third field, or the third field missing.
std::string FieldAdded(const std::string& file, Coding coding) {
    // The new field goes at index 3, so in the player list it lands between the host name and the
    // status of the first record.
    return Changed(file, coding, [](auto& fields) { fields.insert(fields.begin() + 3, "extra"); });
}
std::string FieldRemoved(const std::string& file, Coding coding) {
    // Erases index 3, the first record's fourth field, which shifts every later field one place to
    // the left.
    return Changed(file, coding, [](auto& fields) { fields.erase(fields.begin() + 3); });
}
// The file cut three quarters of the way through, as a crash in the middle of a copy leaves it.
std::string CutShort(const std::string& file) {
    // Integer division: a 100-byte file keeps 75 bytes. The cut file therefore has no CR LF and
    // ends inside a record.
    return file.substr(0, file.size() * 3 / 4);
}
// The fixed seed yields the same bytes on every run, so the random-bytes case repeats exactly.
std::string RandomBytes(std::size_t size) {
    std::mt19937 random(2026);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() % 256);
    return bytes;
}

// Keeps only the permission and special bits. A failed stat returns 0xFFFF, which is above 07777,
// so it can never equal an expected mode such as 0600.
unsigned Mode(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0xFFFFu;
}

// The report shown when a copy was made. The path and the copy name are inserted verbatim within
// quotes.
std::string DamageMessage(const std::string& path, const std::string& copy) {
    return "The data file \"" + path +
           "\" is damaged: part of it does not fit its records and could not be read. MirraboKelvaro has "
           "loaded the rest, and the next save will write only that.\r\n\r\nAn exact copy of the file as it "
           "was has been kept as \"" +
           copy + "\".";
}

// One damage case; what becomes the test's name, so it must stay a valid gtest identifier.
struct DamageCase {
    const char* what;
    const char* file;
    std::string bytes;
    int RecordStore::*count; // the table's count; nullptr for a single record or random bytes
    // Checked only when count is set.
    int loaded;              // the records the rules load from it
};

class DamagedFileTest : public SplashTest, public ::testing::WithParamInterface<DamageCase> {};

// A damaged file loads as the rules load it; an exact copy of it, private like the data files, is kept
// beside it before anything can be saved, and the player is told where before the next screen opens.
TEST_P(DamagedFileTest, IsCopiedExactlyAndNamedWithItsCopyBeforeTheNextScreenOpens) {
    const DamageCase& c = GetParam();
    // The older game file is only read when the current one is missing, so that case deletes
    // VX/gf1.ini first.
    const bool conversion = std::string(c.file) == "gf1.ini";
    writeEveryFile();
    if (conversion)
        QFile::remove(QString::fromStdString(dataFolder() + "VX/gf1.ini"));
    writeDataFile(c.file, c.bytes);
    start();

    const std::string path = dataFolder() + c.file;
    // The copy's name is the path plus the fixed damaged suffix the test world produces.
    const std::string copy = path + ".damaged-2026-12-12";
    EXPECT_EQ(readDataFile(std::string(c.file) + ".damaged-2026-12-12"), c.bytes);
    // The copy must carry owner-only read and write permissions, like the data files.
    EXPECT_EQ(Mode(copy), 0600u);
    EXPECT_EQ(readDataFile(c.file), c.bytes); // the start-up writes nothing
    if (c.count) {
        EXPECT_EQ(world->store.*c.count, c.loaded);
    }

    // A conversion shows its notice first and the damage report last, so two messages are
    // expected.
    ASSERT_EQ(Messages().shown.size(), conversion ? 2u : 1u);
    EXPECT_EQ(Messages().last().text, DamageMessage(path, copy));
    EXPECT_EQ(Messages().last().title, "Error!");
    EXPECT_EQ(Messages().last().icon, MsgIcon::Exclamation);
    EXPECT_EQ(screens->find<frmSplash>(), nullptr);
    // A conversion continues to the saving screen rather than the menu, so the menu checks below
    // do not apply.
    if (conversion) {
        EXPECT_EQ(Messages().shown.front().text, ConversionText);
        EXPECT_EQ(world->CurrentForm, "frmShutdown");
        EXPECT_NE(screens->find<frmShutdown>(), nullptr);
        return;
    }
    EXPECT_EQ(world->CurrentForm, "frmMain");
    frmMain* menu = screens->find<frmMain>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfDamage, DamagedFileTest,
    ::testing::Values(
        DamageCase{"PlayerListCutInARecord", "pl1.ini", CutShort(PlayerFile), &RecordStore::PlayerCount, 1},
        DamageCase{"PlayerListWithAFieldAdded", "pl1.ini", FieldAdded(PlayerFile, Coding::Shifted),
                   &RecordStore::PlayerCount, 2},
        DamageCase{"PlayerListWithAFieldRemoved", "pl1.ini", FieldRemoved(PlayerFile, Coding::Shifted),
                   &RecordStore::PlayerCount, 1},
        DamageCase{"StatisticsCutInARecord", "sf1.ini", CutShort(StatsFile), &RecordStore::StatsCount, 0},
        DamageCase{"StatisticsWithAFieldAdded", "sf1.ini", FieldAdded(StatsFile, Coding::Shifted),
                   &RecordStore::StatsCount, 1},
        DamageCase{"StatisticsWithAFieldRemoved", "sf1.ini", FieldRemoved(StatsFile, Coding::Shifted),
                   &RecordStore::StatsCount, 0},
        DamageCase{"GameFileCutInARecord", "VX/gf1.ini", CutShort(GameFile), &RecordStore::GameCount, 1},
        DamageCase{"GameFileWithAFieldAdded", "VX/gf1.ini", FieldAdded(GameFile, Coding::Plain),
                   &RecordStore::GameCount, 2},
        DamageCase{"GameFileWithAFieldRemoved", "VX/gf1.ini", FieldRemoved(GameFile, Coding::Plain),
                   &RecordStore::GameCount, 1},
        DamageCase{"GameFileOfRandomBytes", "VX/gf1.ini", RandomBytes(4096), nullptr, 0},
        DamageCase{"VitalsWithAFieldAdded", "vitals1.ini", FieldAdded(VitalsFile, Coding::Shifted), nullptr,
                   0},
        DamageCase{"MemorySettingsWithAFieldAdded", "mf1.ini", FieldAdded(MemoryFile, Coding::Shifted),
                   nullptr, 0},
        DamageCase{"OlderGameFileCutInARecord", "gf1.ini", CutShort(OldGameFile), &RecordStore::GameCount, 0},
        DamageCase{"OlderGameFileWithAFieldAdded", "gf1.ini", FieldAdded(OldGameFile, Coding::Shifted),
                   &RecordStore::GameCount, 1}),
    [](const auto& info) { return std::string(info.param.what); });

// Undamaged files must produce no messages and must leave the folder listing unchanged.
TEST_F(SplashTest, SoundFilesOfEveryKindAreNeitherCopiedNorReported) {
    writeEveryFile();
    const auto before = dataFolderFiles();
    start();
    EXPECT_TRUE(Messages().shown.empty());
    EXPECT_EQ(dataFolderFiles(), before);
    EXPECT_NE(screens->find<frmMain>(), nullptr);

    // The older edition's game file, alone, is converted without a word of damage.
    restart();
    // Everything is deleted, so the older game file is the only input. Afterwards it is still the
    // only file, because start-up writes nothing.
    QDir(QString::fromStdString(dataFolder())).removeRecursively();
    writeDataFile("gf1.ini", OldGameFile);
    start();
    EXPECT_EQ(Messages().texts(), std::vector<std::string>{ConversionText});
    EXPECT_EQ(dataFolderFiles(), std::vector<std::string>{"gf1.ini"});
}

// An existing copy with the plain suffix is kept, and the new copy gets the next free numbered
// suffix.
TEST_F(SplashTest, AnEarlierCopyIsNeverReplaced) {
    writeEveryFile();
    const std::string damaged = FieldAdded(PlayerFile, Coding::Shifted);
    writeDataFile("pl1.ini", damaged);
    writeDataFile("pl1.ini.damaged-2026-12-12", "an earlier copy");
    start();
    EXPECT_EQ(readDataFile("pl1.ini.damaged-2026-12-12"), "an earlier copy");
    EXPECT_EQ(readDataFile("pl1.ini.damaged-2026-12-12-2"), damaged);
    EXPECT_EQ(Messages().last().text,
              DamageMessage(dataFolder() + "pl1.ini", dataFolder() + "pl1.ini.damaged-2026-12-12-2"));

    // Started again on the same day with the file still damaged: a third copy.
    restart();
    // The file is still damaged, so this start makes yet another copy, at suffix 3, and the first
    // two are untouched.
    start();
    EXPECT_EQ(readDataFile("pl1.ini.damaged-2026-12-12"), "an earlier copy");
    EXPECT_EQ(readDataFile("pl1.ini.damaged-2026-12-12-2"), damaged);
    EXPECT_EQ(readDataFile("pl1.ini.damaged-2026-12-12-3"), damaged);
}

// Simulates a full disk by capping the file size so the copy cannot be written.
TEST_F(SplashTest, ADamagedFileThatCannotBeCopiedIsReportedSoThePlayerCanKeepItHimself) {
    writeEveryFile();
    const std::string damaged = FieldAdded(StatsFile, Coding::Shifted);
    writeDataFile("sf1.ini", damaged);
    // No file may grow past 100 bytes: the copy finds the disk full.
    rlimit unlimited{};
    ::getrlimit(RLIMIT_FSIZE, &unlimited);
    // Only the soft limit drops to 100 bytes. The hard limit stays unchanged so the soft limit can
    // be raised back afterwards.
    const rlimit room{100, unlimited.rlim_max};
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the test
    // process.
    const auto previous = ::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &room);
    // The limit applies to the whole process, so it is lifted immediately after start(), before
    // any other test code writes files.
    start();
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    ::signal(SIGXFSZ, previous);

    // A failed copy must not leave a partial file behind.
    EXPECT_FALSE(isDataFile("sf1.ini.damaged-2026-12-12")); // no part of a copy is left
    ASSERT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(
        Messages().last().text,
        "The data file \"" + dataFolder() +
            "sf1.ini\" is damaged: part of it does not fit its records and could not be read. "
            "MirraboKelvaro has loaded the rest, and the next save will write only that.\r\n\r\nNo copy "
            "of the damaged file could be made. To keep it, copy it elsewhere yourself before the next "
            "save.");
    EXPECT_NE(screens->find<frmMain>(), nullptr);
}

// ---- Leftovers of saves cut short, and the player's own copies ----------------------------------------

TEST_F(SplashTest, TheTemporaryFilesOfSavesCutShortAreRemovedAndThePlayersOwnCopiesSurviveAStartAndASave) {
    // Leftovers match the data file's name, the mark and exactly eight lowercase hexadecimal
    // digits; each near miss listed below must survive.
    writeEveryFile();
    // Named as a save names its temporary file: the data file's name, the program's mark and eight
    // hexadecimal digits.
    const std::vector<std::string> leftovers = {"pl1.ini.MirraboKelvaro-unsaved-0a1b2c3d",
                                                "sf1.ini.MirraboKelvaro-unsaved-00000000",
                                                "mf1.ini.MirraboKelvaro-unsaved-ffffffff",
                                                "vitals1.ini.MirraboKelvaro-unsaved-9e3779b9",
                                                "VX/gf1.ini.MirraboKelvaro-unsaved-deadbeef",
                                                "ShadowOpponent.txt.MirraboKelvaro-unsaved-12345678",
                                                "ShadowResults.txt.MirraboKelvaro-unsaved-87654321"};
    // Each leftover must be deleted by the start-up.
    for (const std::string& name : leftovers)
        writeDataFile(name, "half a save");
    // Files a person names: copies beside the data files, also those named as the earlier editions named
    // their temporary files (a dot and six letters), and look-alikes of the program's own name.
    const std::vector<std::string> copies = {
        "pl1.ini.backup",
        "sf1.ini.BEFORE",
        "VX/gf1.ini.mycopy",
        "pl1.ini.AbCdEf",
        "vitals1.ini.LrDhrw",
        "pl1.ini.damaged-2026-12-11",                  // a copy of a damaged file
        "gf1.ini.MirraboKelvaro-unsaved-0a1b2c3d",     // the older game file is never written
        "VX/pl1.ini.MirraboKelvaro-unsaved-0a1b2c3d",  // no player list is written in VX
        "pl1.ini.MirraboKelvaro-unsaved-0A1B2C3D",     // capitals
        "pl1.ini.MirraboKelvaro-unsaved-0a1b2c3",      // seven digits
        "pl1.ini.MirraboKelvaro-unsaved-0a1b2c3d4",    // nine
        "pl1.ini.MirraboKelvaro-unsaved-0a1b2c3g",     // not a hexadecimal digit
        "pl1.ini.MirraboKelvaro-unsaved",              // none
        "pl1.ini.MirraboKelvaro-unsaved-0a1b2c3d.txt", // more after them
        "xpl1.ini.MirraboKelvaro-unsaved-0a1b2c3d",
    };
    // Each of these copies must survive both the start-up and the save with the "keep me" content
    // unchanged.
    for (const std::string& name : copies)
        writeDataFile(name, "keep me");
    // One named by the generator that the earlier editions' temporary files came from.
    QTemporaryFile generated(QString::fromStdString(dataFolder() + "sf1.ini"));
    // Keeps the file after generated goes out of scope, so its survival can be checked.
    generated.setAutoRemove(false);
    ASSERT_TRUE(generated.open());
    generated.write("keep me");
    generated.close();
    // A directory matching the leftover pattern must not be removed, and neither must its
    // contents.
    QDir().mkpath(QString::fromStdString(dataFolder() + "mf1.ini.MirraboKelvaro-unsaved-0a1b2c3d/inside"));

    start();

    for (const std::string& name : leftovers)
        EXPECT_FALSE(isDataFile(name)) << name;
    const auto expectCopiesKept = [&] {
        for (const std::string& name : copies)
            EXPECT_EQ(readDataFile(name), "keep me") << name;
        EXPECT_TRUE(QFile::exists(generated.fileName())) << generated.fileName().toStdString();
        EXPECT_TRUE(
            QFileInfo(QString::fromStdString(dataFolder() + "mf1.ini.MirraboKelvaro-unsaved-0a1b2c3d/inside"))
                .isDir());
    };
    expectCopiesKept();
    EXPECT_EQ(world->store.PlayerCount, 2);
    EXPECT_TRUE(Messages().shown.empty());

    // The save replaces the data files and leaves nothing else changed, added or removed.
    const std::vector<std::string> started = dataFolderFiles();
    closeMenuAndSave();
    expectCopiesKept();
    EXPECT_EQ(dataFolderFiles(), started);
    EXPECT_EQ(readDataFile("pl1.ini"), PlayerFile);
}

// ---- The conversion's save failing -------------------------------------------------------------------

TEST_F(SplashTest, AConversionWhoseSaveFailsLeavesAWorkingMainMenuAndTheNextSaveConverts) {
    // VX is created as a plain file, so the game file's folder cannot exist and the conversion's
    // save fails when it reaches the game file.
    writeDataFile("vitals1.ini", VitalsFile);
    writeDataFile("pl1.ini", PlayerFile);
    writeDataFile("gf1.ini", OldGameFile);
    writeDataFile("VX", "a file where the game file's folder belongs");
    start();
    frmShutdown* saving = screens->find<frmShutdown>();
    ASSERT_NE(saving, nullptr);
    // The tick does not throw: a failed save neither ends nor stops the program.
    saving->findChild<FormTimer*>("tmrSave")->tick();

    EXPECT_EQ(endings + stops, 0);
    EXPECT_EQ(Messages().texts(),
              (std::vector<std::string>{ConversionText, "Unable to save RAVore settings!"}));
    EXPECT_EQ(Messages().last().title, "Error!");
    EXPECT_EQ(Messages().last().icon, MsgIcon::Critical);
    // Together with the line after it, this shows the save order: the player list is written
    // before the game file, and the statistics file comes after it, so it is never reached.
    EXPECT_EQ(readDataFile("pl1.ini"), PlayerFile); // written before the game file
    EXPECT_FALSE(isDataFile("sf1.ini"));            // not reached
    EXPECT_EQ(readDataFile("gf1.ini"), OldGameFile);

    // The menu, never shown in this run, comes up refreshed from the tables in memory and works.
    EXPECT_EQ(world->CurrentForm, "frmMain");
    EXPECT_EQ(screens->find<frmShutdown>(), nullptr);
    frmMain* menu = screens->find<frmMain>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->MousePointer(), PointerNormal);
    EXPECT_EQ(menu->findChild<QLabel*>("lblHostID")->text(), "4242");
    // With players loaded, these six options must be enabled; this leaves the other two unchecked.
    for (int k : {1, 4, 5, 6, 7, 8})
        EXPECT_TRUE(menu->findChild<QLabel*>(QString("lblOption_%1").arg(k))->isEnabled()) << k;
    EXPECT_EQ(world->store.GameCount, 1);

    // The cause removed, "Save and Continue" converts; closing the menu saves and ends the program.
    QFile::remove(QString::fromStdString(dataFolder() + "VX"));
    // Option 8 is "Save and Continue"; its saving screen converts the games but keeps the program
    // running and returns to the menu.
    choose(*menu, 8);
    screens->find<frmShutdown>()->findChild<FormTimer*>("tmrSave")->tick();
    EXPECT_EQ(readDataFile("VX/gf1.ini"), GameFile.substr(0, GameFile.find("Bob;") - 1) + "\r\n");
    // The successful save adds no message to the two already shown.
    EXPECT_EQ(Messages().shown.size(), 2u);
    ASSERT_NE(screens->find<frmMain>(), nullptr);
    closeMenuAndSave();
    EXPECT_EQ(endings, 1);
    // A final save then writes the vitals back exactly as they were read.
    EXPECT_EQ(readDataFile("vitals1.ini"), VitalsFile);
}

} // namespace
} // namespace mk
