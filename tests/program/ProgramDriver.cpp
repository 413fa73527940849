// The real program, started as main starts it and driven through its screens to a state in which the
// tests end it from outside (a signal, the session manager, the display going away). Built with the
// tests only.
//
//   ProgramDriver [second-copy] [step]...
//
// Each step acts as a player would, on the real screens, with the program's own message boxes and file
// dialogs; timers tick only when the driver fires them. After the last step the driver writes "ready"
// on its standard output (from inside the dialog the step leaves open, if any) and waits in the event
// loop. With no step it waits on the start-up screen, before the records are loaded. "second-copy"
// says "ready" once the start's refusal is up, when another copy holds the records. The dice fall the
// same way in every run, so that two runs driven alike hold the same games.
//   load          the start-up screen's wait runs out: the records load and the main menu opens
//   add           "Create A Player": Cy, his welcome answered; back at the menu
//   welcome-box   "Create A Player": Cy, his welcome (or the administrator's box) left open
//   play          "PLAY GAME": a Competition of Cy and Ann played to its end; back at the menu
//   start-game    "PLAY GAME": a Competition of Ann and Bob, three turns into it, left on the board
//   file-dialog   the exchange screen, its file dialog for "Read from Specific Location" left open
//   message-box   "Create A Player" with ";" typed, its refusal left open
//   hold-save     the next save stops at "Saving Statistics", writes "saving" and goes on once a
//                 signal came
//   exit-screen   the main menu closed: the saving screen waits for its tick
//   quick-save    "Save and Continue", the saving screen's tick fired
//   run-time-error  a run-time error in a screen's event: the stop's message left open
//   answer-boxes  from then on, every message box that opens is written out as "box: " and its text,
//                 and answered with its OK

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <poll.h>
#include <random>
#include <string>
#include <unistd.h>

#include "core/platform/Random.h"
#include "core/platform/RunTimeError.h"
#include "gui/app/Startup.h"
#include "gui/app/frmMain.h"
#include "gui/app/frmShutdown.h"
#include "gui/app/frmSplash.h"
#include "gui/exchange/frmUpDownOthers.h"
#include "gui/game/frmGameComplete.h"
#include "gui/game/frmGameType.h"
#include "gui/game/frmGameboard.h"
#include "gui/roster/frmAdd.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/FormTimer.h"

namespace mk {
namespace {

void Say(const char* word) {
    std::printf("%s\n", word);
    std::fflush(stdout);
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "driver: %s\n", what.c_str());
    std::_Exit(3);
}

template <class T> T& Child(QObject* parent, const QString& name) {
    T* child = parent ? parent->findChild<T*>(name) : nullptr;
    if (!child)
        Fail("no " + name.toStdString());
    return *child;
}

template <class F> F& Screen(Screens& screens) {
    F* screen = screens.find<F>();
    if (!screen)
        Fail(std::string("no screen ") + F::staticMetaObject.className());
    return *screen;
}

void Click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(6, widget.height() / 2));
}

// Runs `act` once the window in front is a modal T: inside the modal loop that the caller opens next.
template <class T> void WhenModal(std::function<void(T&)> act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(*modal);
        }
    });
    poll->start(0);
}

// The dice of every run alike: the same numbers in the same order, never re-seeded.
class SameDice : public RandomSource {
  public:
    void Randomize() override {}
    double Rnd() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

  private:
    std::mt19937 engine_;
};

// The driver hears each ending signal too, on a pipe it can wait on in the middle of a save; the
// program's own handler still takes it.
constexpr std::array<int, 3> Ending = EndSignals::Ending;
std::array<int, 2> heard{-1, -1};
std::array<struct sigaction, 3> programs{};

void Hear(int signal) {
    [[maybe_unused]] const ssize_t written = ::write(heard[1], "", 1);
    for (std::size_t i = 0; i < Ending.size(); ++i)
        if (Ending[i] == signal)
            programs[i].sa_handler(signal);
}

// A signal the program left alone (ignored since the start, under nohup) stays as it was.
void ListenToo() {
    if (::pipe(heard.data()) != 0)
        Fail("no pipe");
    struct sigaction action {};
    action.sa_handler = Hear;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Ending.size(); ++i) {
        ::sigaction(Ending[i], nullptr, &programs[i]);
        if (programs[i].sa_handler != SIG_IGN && programs[i].sa_handler != SIG_DFL)
            ::sigaction(Ending[i], &action, nullptr);
    }
}

// Writes out each message box that opens, and answers it.
void AnswerBoxes() {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            box && box->isVisible()) {
            Say(("box: " + box->text()).toUtf8().constData());
            box->button(QMessageBox::Ok)->click();
        }
    });
    poll->start(20);
}

// Stops the save at its statistics caption, the files before it written to their temporary files.
class SaveHold : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* label = qobject_cast<QLabel*>(watched);
        if (label && event->type() == QEvent::Paint && label->objectName() == "lblSaving" &&
            label->text() == "Saving Statistics") {
            qApp->removeEventFilter(this);
            Say("saving");
            pollfd signalled{heard[0], POLLIN, 0};
            int ready = 0;
            do // the handler interrupts the wait, and has written by then
                ready = ::poll(&signalled, 1, 120000);
            while (ready < 0 && errno == EINTR);
            if (ready != 1)
                Fail("no signal during the save");
        }
        return QObject::eventFilter(watched, event);
    }
};

class Driver {
  public:
    explicit Driver(Screens& screens) : screens_(screens) {}

    // Runs a step; `reached` says "ready" once the step's state stands.
    void Run(const std::string& step, const std::function<void()>& reached) {
        if (step == "load") {
            Child<FormTimer>(&Screen<frmSplash>(screens_), "Timer1").tick();
            reached();
        } else if (step == "add") {
            AddCy(Welcome::Answered, reached);
        } else if (step == "welcome-box") {
            AddCy(Welcome::LeftOpen, reached);
        } else if (step == "play") {
            PlayGame("Cy", "cy-pw", "Ann", "ann-pw", 12);
            reached();
        } else if (step == "start-game") {
            PlayGame("Ann", "ann-pw", "Bob", "bob-pw", 1);
            Turn(2, "msfNumbers");
            reached();
        } else if (step == "file-dialog") {
            WhenModal<frmUpDownOthers>([reached](frmUpDownOthers& exchange) {
                WhenModal<QFileDialog>([reached](QFileDialog&) { reached(); });
                Click(Child<QWidget>(&exchange, "lblLoad_1"));
            });
            Choose(7);
        } else if (step == "message-box") {
            WhenModal<frmAdd>([reached](frmAdd& add) {
                WhenModal<QMessageBox>([reached](QMessageBox&) { reached(); });
                QTest::keyClick(&Child<QLineEdit>(&add, "txtPlayer"), ';');
            });
            Choose(4);
        } else if (step == "hold-save") {
            qApp->installEventFilter(&hold_);
            reached();
        } else if (step == "exit-screen") {
            Screen<frmMain>(screens_).close();
            if (!QTest::qWaitForWindowExposed(&Screen<frmShutdown>(screens_)))
                Fail("the saving screen is not shown");
            reached();
        } else if (step == "quick-save") {
            Choose(8);
            frmShutdown& saving = Screen<frmShutdown>(screens_);
            if (!QTest::qWaitForWindowExposed(&saving))
                Fail("the saving screen is not shown");
            reached();
            Child<FormTimer>(&saving, "tmrSave").tick();
        } else if (step == "run-time-error") {
            WhenModal<QMessageBox>([reached](QMessageBox&) { reached(); });
            Form::WithErrorStop([] { throw RunTimeError("Subscript out of range"); });
        } else if (step == "answer-boxes") {
            AnswerBoxes();
            reached();
        } else {
            Fail("no step " + step);
        }
    }

  private:
    // A main menu option, taken once its wait ran out.
    void Choose(int option) {
        frmMain& menu = Screen<frmMain>(screens_);
        Click(Child<QWidget>(&menu, QString("lblOption_%1").arg(option)));
        Child<FormTimer>(&menu, "tmrInternetDelay").tick();
    }

    enum class Welcome { Answered, LeftOpen };

    // Cy, with "CyPC" for the computer where it has no name yet; a welcome left open is the state
    // reached, and the program ends inside it.
    void AddCy(Welcome welcome, const std::function<void()>& reached) {
        WhenModal<frmAdd>([welcome, reached](frmAdd& add) {
            QTest::keyClicks(&Child<QLineEdit>(&add, "txtPlayer"), "Cy");
            if (auto& computer = Child<QLineEdit>(&add, "txtComputer"); computer.isEnabled())
                QTest::keyClicks(&computer, "CyPC");
            QTest::keyClicks(&Child<QLineEdit>(&add, "txtPassword_1"), "cy-pw");
            QTest::keyClicks(&Child<QLineEdit>(&add, "txtPassword_2"), "cy-pw");
            WhenModal<QMessageBox>([welcome, reached](QMessageBox& box) {
                if (welcome == Welcome::LeftOpen)
                    reached();
                else
                    box.button(QMessageBox::Ok)->click();
            });
            Child<QPushButton>(&add, "cmdOK").click();
        });
        Choose(4);
        if (screens_.find<frmAdd>())
            Fail("Cy was not added");
        reached();
    }

    // A Competition of two from the game setup, played for the rounds given, each seat taking the
    // rounds' lines in order; a whole game ends through the end-of-game dialog at the main menu.
    void PlayGame(const char* first, const char* firstPassword, const char* second,
                  const char* secondPassword, int rounds) {
        Choose(1);
        frmGameType& setup = Screen<frmGameType>(screens_);
        Click(Child<QWidget>(&setup, "optGame_3"));
        Click(Child<QWidget>(&setup, "optCom_2"));
        const std::array<std::pair<const char*, const char*>, 2> seats = {
            {{first, firstPassword}, {second, secondPassword}}};
        for (int k = 1; k <= 2; ++k) {
            auto& seat = Child<QComboBox>(&setup, QString("cboPlayer_%1").arg(k));
            seat.setCurrentIndex(seat.findText(seats[k - 1].first));
            auto& password = Child<QLineEdit>(&setup, QString("txtPassword_%1").arg(k));
            password.clear();
            QTest::keyClicks(&password, seats[k - 1].second);
        }
        Child<QPushButton>(&setup, "cmdOK").click();
        for (int round = 1; round <= rounds; ++round)
            for (int seat = 1; seat <= 2; ++seat)
                Turn((round - 1) % 6 + 1, round <= 6 ? "msfNumbers" : "msfBlackjack");
        if (rounds < 12)
            return;
        WhenModal<frmGameComplete>([](frmGameComplete& dialog) {
            Child<QComboBox>(&dialog, "cboGC").setCurrentIndex(2);
            Child<QPushButton>(&dialog, "cmdOK").click();
        });
        Child<FormTimer>(&Screen<frmGameboard>(screens_), "tmrEndGame").tick();
        if (!screens_.find<frmMain>())
            Fail("the game did not end at the main menu");
    }

    // One roll of every die, the line of the sheet's row taken, the cash-out.
    void Turn(int row, const char* sheet) {
        frmGameboard& board = Screen<frmGameboard>(screens_);
        Click(Child<QWidget>(&board, "cmdRoll_1"));
        Child<FormTimer>(&board, "tmrDieChange").tick();
        Child<FormTimer>(&board, "tmrDieStop").tick();
        auto& grid = Child<FlexGrid>(&board, sheet);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(row, 1).center());
        Click(Child<QWidget>(&board, "cmdCashOut"));
    }

    Screens& screens_;
    SaveHold hold_;
};

} // namespace
} // namespace mk

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    mk::FormTimer::SetManual(true);
    mk::SameDice dice;
    mk::SetRandomSource(&dice);
    mk::Program program;
    QStringList steps = QApplication::arguments().mid(1);
    if (!steps.isEmpty() && steps.first() == "second-copy") {
        steps.removeFirst();
        mk::WhenModal<QMessageBox>([](QMessageBox&) { mk::Say("ready"); });
    }
    if (!program.Start())
        return 1;
    mk::ListenToo();
    mk::Driver driver(program.screens());
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const bool last = i + 1 == steps.size();
        driver.Run(steps[i].toStdString(), [last] {
            if (last)
                mk::Say("ready");
        });
    }
    if (steps.isEmpty())
        mk::Say("ready");
    return QApplication::exec();
}
