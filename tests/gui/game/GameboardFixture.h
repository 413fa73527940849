#pragma once
// A gameboard opened as the game setup opens it, with players in the roster, and the hands of a
// player: rolls with scripted dice, picks, typed dice, choosing lines and cashing out.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "core/platform/CodePage.h"
#include "gui/game/frmGameComplete.h"
#include "gui/game/frmGameType.h"
#include "gui/game/frmGameboard.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/FormTimer.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/OptionButton.h"

namespace mk::test {

class GameboardTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        initSetupRecords();
        for (const char* name : {"Ann", "Bob", "Cid", "Dee"})
            addPlayer(name);
    }

    void addPlayer(const std::string& name) {
        RecordStore& store = world->store;
        PlayerRecord& player = store.PlayerList[++store.PlayerCount];
        player[PlayerField::Name] = name;
        player[PlayerField::Status] = "ACTIVE";
        player[PlayerField::Password] = password(name);
        player[PlayerField::HostName] = "host";
        StatsRecord& stats = store.StatsRecords[++store.StatsCount];
        stats[StatsField::Player] = name;
        stats[StatsField::HostNumber] = "4242";
        for (std::size_t field = 3; field <= StatsRecord::FieldCount; ++field)
            stats[field] = "0";
    }

    static std::string password(const std::string& name) { return "pw-" + name; }

    // The statistics records of other players, every figure 0, up to the count; the names given lose
    // theirs (renamed, as if they had never played).
    void fillStats(int count, const std::vector<std::string>& withoutStatistics = {}) {
        RecordStore& store = world->store;
        for (int i = 1; i <= count; ++i) {
            StatsRecord& stats = store.StatsRecords[i];
            const std::string& player = stats[StatsField::Player];
            if (i <= store.StatsCount && std::find(withoutStatistics.begin(), withoutStatistics.end(),
                                                   player) == withoutStatistics.end())
                continue;
            stats[StatsField::Player] = "S" + std::to_string(i);
            stats[StatsField::HostNumber] = "4242";
            for (std::size_t field = 3; field <= StatsRecord::FieldCount; ++field)
                stats[field] = "0";
        }
        store.StatsCount = count;
    }

    // The game setup as the main menu's "PLAY GAME" opens it.
    frmGameType& openSetup() {
        world->CurrentForm = "frmGameType";
        return screens->show<frmGameType>();
    }
    template <class T> T* setupControl(const QString& name) const {
        T* widget = screens->find<frmGameType>()->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    // On the open setup: the type and count buttons clicked, each seat chosen and its password
    // typed, and "Let's Play!". Returns the board it opened, or nullptr.
    frmGameboard* playFromSetup(const QString& typeButton, const QString& countButton,
                                const std::vector<std::string>& players) {
        for (const QString& name : {typeButton, countButton}) {
            auto* option = setupControl<OptionButton>(name);
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        }
        for (std::size_t i = 0; i < players.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            auto* seat = setupControl<QComboBox>(QStringLiteral("cboPlayer_%1").arg(k));
            seat->setCurrentIndex(seat->findText(ToQt(players[i])));
            auto* box = setupControl<QLineEdit>(QStringLiteral("txtPassword_%1").arg(k));
            box->clear();
            QTest::keyClicks(box, ToQt(password(players[i])));
        }
        QTest::mouseClick(setupControl<QPushButton>("cmdOK"), Qt::LeftButton);
        board = screens->find<frmGameboard>();
        return board;
    }

    // Runs the trigger, which opens a modal screen F, and acts on that screen while it is open.
    template <class F, class Act, class Trigger> void whileModal(Act act, Trigger trigger) {
        QTimer answer;
        answer.setSingleShot(true);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            F* screen = screens->find<F>();
            if (!screen || !screen->isVisible()) {
                ADD_FAILURE() << "the modal screen is not shown";
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
                return;
            }
            act(*screen);
        });
        answer.start(0);
        trigger();
        answer.stop();
    }

    // What the end-of-game dialog showed when the wait ran out.
    struct EndDialog {
        bool shown = false;
        std::string detail;
        std::vector<std::string> choices;
    };
    // The end-of-game wait runs out; the player takes the dialog's choice (0 to 2) with OK, or
    // closes the dialog without OK (-1).
    EndDialog endGame(int choice) {
        EndDialog seen;
        whileModal<frmGameComplete>(
            [&](frmGameComplete& dialog) {
                seen.shown = true;
                seen.detail = FromQt(dialog.findChild<QLabel*>("lblDetail")->text()).value_or("?");
                auto* list = dialog.findChild<QComboBox*>("cboGC");
                for (int i = 0; i < list->count(); ++i)
                    seen.choices.push_back(FromQt(list->itemText(i)).value_or("?"));
                if (choice < 0) {
                    dialog.close();
                    return;
                }
                list->setCurrentIndex(choice);
                QTest::mouseClick(dialog.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
            },
            [&] { timer("tmrEndGame")->tick(); });
        return seen;
    }

    // Opens the board for a game as the setup hands it over.
    frmGameboard& open(const std::string& type, std::vector<std::string> players) {
        world->GameType = type;
        world->NumberOfPlayers = std::to_string(players.size());
        for (std::size_t i = 0; i < players.size(); ++i)
            world->GamePlayers[i] = {players[i], "4242"};
        world->CurrentForm = "frmGameboard";
        board = &screens->show<frmGameboard>();
        return *board;
    }

    // A completed game record of a player with the given running totals after rounds 1..12.
    void addGame(const std::string& player, int perRound, const std::string& completed = "yes") {
        RecordStore& store = world->store;
        GameRecord& record = store.GameRecords[++store.GameCount];
        record[GameField::Player] = player;
        record[GameField::Type] = "Self-Challenge";
        record[GameField::Completed] = completed;
        for (int round = 1; round <= 12; ++round)
            record[GameField::RoundPts(round)] = std::to_string(perRound * round);
        record[GameField::TotalPts] = std::to_string(perRound * 12);
    }

    template <class T> T* control(const QString& name) const { return board->findChild<T*>(name); }
    QPushButton* button(const QString& name) const { return control<QPushButton>(name); }
    QLabel* label(const QString& name) const { return control<QLabel>(name); }
    FlexGrid* grid(const QString& name) const { return control<FlexGrid>(name); }
    FormTimer* timer(const QString& name) const { return control<FormTimer>(name); }
    std::string caption(const QString& name) const { return FromQt(label(name)->text()).value_or("?"); }
    std::string cell(const QString& name, int row, int col) const { return grid(name)->TextMatrix(row, col); }
    QWidget* die(int index) const { return control<QWidget>(QStringLiteral("fraDie_%1").arg(index)); }
    bool marked(int index) const { return BackColor(die(index)) == 0x80FFFF; }

    // The face a die shows, read from its pips; 0 for a blank die.
    int face(int index) const {
        static const std::vector<std::vector<int>> faces = {
            {3}, {2, 4}, {2, 3, 4}, {1, 2, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 4, 5, 6, 7}};
        std::vector<int> shown;
        for (int pip = 1; pip <= 7; ++pip)
            if (!control<QWidget>(QStringLiteral("Pos%1_%2").arg(pip).arg(index))->isHidden())
                shown.push_back(pip);
        for (std::size_t f = 0; f < faces.size(); ++f)
            if (faces[f] == shown)
                return static_cast<int>(f) + 1;
        return 0;
    }
    std::string faces() const {
        std::string shown;
        for (int i = 1; i <= 5; ++i)
            shown += std::to_string(face(i));
        return shown;
    }

    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

    // The random draws that give these faces, one per rolling die.
    void script(const std::string& faces) {
        for (char f : faces)
            random.values.push_back((f - '1' + 0.5) / 6.0);
    }

    // One roll: the button, one shake tick drawing the scripted faces of the rolling dice, the stop.
    void roll(const std::string& rollingFaces = {}) {
        script(rollingFaces);
        click(button("cmdRoll_1"));
        timer("tmrDieChange")->tick();
        timer("tmrDieStop")->tick();
    }

    void pick(int index) { click(die(index)); }

    // Chooses a line by clicking its row in a sheet (in the first seat's column: the row alone counts).
    void choose(const QString& sheet, int row) {
        FlexGrid* g = grid(sheet);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(row, 1).center());
    }

    void cashOut() { click(button("cmdCashOut")); }

    void revealTypedDice() {
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(control<QWidget>("lblCheat"), &doubleClick);
        QTest::keyClicks(control<QLineEdit>("txtCheat"), "zarnoke");
    }

    // Types into a die box as the keyboard does, any character (QTest's key clicks take ASCII only).
    void typeDie(int index, const QString& text) {
        QLineEdit* box = control<QLineEdit>(QStringLiteral("txtDie_%1").arg(index));
        box->selectAll();
        for (QChar character : text) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QApplication::sendEvent(box, &key);
        }
    }

    void typeDice(const std::string& faces) {
        for (int i = 1; i <= 5; ++i)
            typeDie(i, QString(QChar(faces[static_cast<std::size_t>(i - 1)])));
    }

    // A whole turn: the first roll with these faces, the line chosen, the cash-out.
    void turn(const std::string& dice, const QString& sheet, int row) {
        roll(dice);
        choose(sheet, row);
        cashOut();
    }

    frmGameboard* board = nullptr;
};

} // namespace mk::test
