#pragma once
// The exchange screen on a fresh world: players and records added by hand, the screen's controls found
// by their names, clicks and typing as a player does them, and the file dialogs answered from a script.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <deque>
#include <string>
#include <vector>

#include "common/FileDialogScript.h"
#include "common/TestWorld.h"
#include "core/platform/CodePage.h"
#include "core/records/DataFiles.h"
#include "core/records/Init.h"
#include "gui/exchange/CircleShape.h"
#include "gui/exchange/frmUpDownOthers.h"
#include "gui/widgets/FileDialogs.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/OptionButton.h"

namespace mk::test {

// A game of the player played on the computer numbered host: the line scores of a fair game, the given
// total, and the running score rising evenly to it; an unfinished game neither won nor lost.
inline void WriteGame(GameRecord& game, const std::string& player, const std::string& host, int total,
                      const std::string& start, bool completed = true) {
    const std::string fields[] = {player,
                                  "Competition",
                                  host,
                                  "3/4/2026",
                                  start,
                                  "10:30:00",
                                  completed ? "yes" : "no",
                                  completed ? "1" : "0",
                                  "0",
                                  "18",
                                  "15",
                                  "12",
                                  "9",
                                  "6",
                                  "3",
                                  "63",
                                  "50",
                                  "24",
                                  "40",
                                  "25",
                                  "20",
                                  "22",
                                  "181",
                                  std::to_string(total),
                                  "1"};
    for (std::size_t f = 1; f <= std::size(fields); ++f)
        game[f] = fields[f - 1];
    for (int round = 1; round <= 12; ++round)
        game[GameField::RoundPts(round)] = std::to_string(total * round / 12);
}

class ExchangeTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        initEveryRecord();
        store().Vitals[VitalsField::HostNumber] = "4242";
        previousDialogs = SetFileDialogBackend(&dialogs);
    }
    void TearDown() override {
        SetFileDialogBackend(previousDialogs);
        WorldTest::TearDown();
    }

    RecordStore& store() { return world->store; }

    void addPlayer(const std::string& name, const std::string& status = "ACTIVE",
                   const std::string& homeHost = "4242") {
        PlayerRecord& entry = store().PlayerList[++store().PlayerCount];
        entry[PlayerField::Name] = name;
        entry[PlayerField::Status] = status;
        entry[PlayerField::HomeHost] = homeHost;
    }

    void addGame(const std::string& player, int total, const std::string& start = "10:00:00") {
        WriteGame(store().GameRecords[++store().GameCount], player, "4242", total, start);
    }
    // A statistics record of the player with every figure "0" and every date "0/0/0000".
    void addStats(const std::string& player) {
        const int number = ++store().StatsCount;
        StatsRecord& stats = store().StatsRecords[number];
        stats = {};
        stats[StatsField::Player] = player;
        stats[StatsField::HostNumber] = "4242";
        FillBlankStatsFields(store(), number);
    }

    // The removable-media folder under this test's home, and the exchange file's place in it.
    std::string floppyFile() const { return home->path().toStdString() + "/Floppy/SharedKelvaroStats.txt"; }
    void insertFloppy() const { QDir(home->path()).mkpath("Floppy"); }
    // A file of the home folder.
    std::string homeFile(const std::string& name) const { return home->path().toStdString() + "/" + name; }
    void choosePath(const std::string& path) { dialogs.choices.push_back({DialogOutcome::Chosen, path}); }

    frmUpDownOthers& open() {
        screen = &screens->show<frmUpDownOthers>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen));
        return *screen;
    }
    void close() {
        screen->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        screen = nullptr;
    }

    template <class W = QLabel> W* control(const QString& name) const {
        W* widget = screen->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QLabel* label(const QString& name) const { return control(name); }
    QComboBox* list(int index) const { return control<QComboBox>(QString("cboPlayer_%1").arg(index)); }
    QComboBox* email() const { return control<QComboBox>("cboEmail"); }
    CircleShape* lamp() const { return control<CircleShape>("shpSend"); }
    OptionButton* saveOption(int index) const {
        return control<OptionButton>(QString("optSaveOption_%1").arg(index));
    }
    std::vector<std::string> entries(const QComboBox* box) const {
        std::vector<std::string> texts;
        for (int i = 0; i < box->count(); ++i)
            texts.push_back(FromQt(box->itemText(i)).value_or("?"));
        return texts;
    }

    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4)); }
    void click(const QString& name) { click(control<QWidget>(name)); }
    // Chooses an entry of a list in its pop-up, as the player does.
    void choose(QComboBox* box, int entry) {
        box->showPopup();
        QAbstractItemView* view = box->view();
        const QRect item = view->visualRect(view->model()->index(entry, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    }
    // Types into the address box, one key at a time.
    void typeAddress(const QString& text) { QTest::keyClicks(email()->lineEdit(), text); }

    std::vector<std::string> shown() const { return Messages().texts(); }

    ScriptedDialogs dialogs;
    FileDialogBackend* previousDialogs = nullptr;
    frmUpDownOthers* screen = nullptr;
};

} // namespace mk::test
