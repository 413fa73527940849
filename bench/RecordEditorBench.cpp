// The record editor over full tables: 9999 statistics records of 107 fields, 9999 game records and 999
// players. The screen runs offscreen and paints; each step is timed to what the window shows.

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "AnsweredBoxes.h"
#include "OffscreenApplication.h"

#include "core/editor/RecordKinds.h"
#include "core/records/DataFiles.h"
#include "core/records/Init.h"
#include "core/records/World.h"
#include "gui/editor/frmRecordManipulate.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screens.h"

namespace mk {
namespace {

// Full tables of varied values: averages of 15 digits, dates, names, numbers of every size.
std::unique_ptr<World> FullWorld(const std::string& folder) {
    std::mt19937 random(23);
    auto number = [&](unsigned below) { return std::to_string(random() % below); };
    auto world = std::make_unique<World>();
    RecordStore& store = world->store;
    SetDataPaths(store, folder);
    InitVitals(store);
    store.Vitals[VitalsField::HostNumber] = "4711";
    for (int p = 1; p <= PlayerCapacity; ++p) {
        PlayerRecord& player = store.PlayerList[p];
        player[PlayerField::Name] = "P" + std::to_string(p);
        player[PlayerField::HomeHost] = "4711";
        player[PlayerField::Status] = "ACTIVE";
        player[PlayerField::QualityPts] = number(105);
    }
    store.PlayerCount = PlayerCapacity;
    for (int j = 1; j <= StatsCapacity; ++j) {
        StatsRecord& stats = store.StatsRecords[j];
        stats[StatsField::Player] = "Player" + std::to_string(j);
        stats[StatsField::HostNumber] = number(9999999);
        for (std::size_t field = 3; field <= StatsRecord::FieldCount; ++field)
            stats[field] = number(2000);
        for (int line = 0; line < StatsField::LineCount; ++line)
            stats[StatsField::Avg(line)] =
                number(60) + "." + std::to_string(100000000000000 + random() % 899999999999);
        for (std::size_t field :
             {StatsField::OHighScoreDate, StatsField::SHighScoreDate, StatsField::CHighScoreDate})
            stats[field] =
                std::to_string(1 + random() % 12) + "/" + std::to_string(1 + random() % 28) + "/2026";
    }
    store.StatsCount = StatsCapacity;
    for (int i = 1; i <= GameCapacity; ++i) {
        GameRecord& game = store.GameRecords[i];
        for (std::size_t field = 1; field <= GameRecord::FieldCount; ++field)
            game[field] = number(400);
        game[GameField::Player] = "P" + std::to_string(1 + i % PlayerCapacity);
        game[GameField::Date] = "3/14/2026";
    }
    store.GameCount = GameCapacity;
    return world;
}

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void Painted(QWidget& window) {
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Full tables in a data folder of their own.
class FullTables {
  protected:
    QTemporaryDir folder_;
    std::unique_ptr<World> world_ = FullWorld((folder_.path() + "/").toStdString());
};

// The editor open over the full tables.
class OpenEditor : private FullTables {
  public:
    OpenEditor() {
        bench::Application();
        residentBefore_ = ResidentKilobytes();
        screens_->SetDestinations({[] {}, [] {}, [] {}});
        editor_ = &screens_->show<frmRecordManipulate>();
        list_ = editor_->findChild<QComboBox*>("cboRecord");
        grid_ = editor_->findChild<FlexGrid*>("msfData");
        Painted(*editor_);
    }
    ~OpenEditor() {
        editor_->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The type picked from the list as the user picks it: the text changes, then the item is activated.
    void Pick(RecordKind kind) {
        const int index = static_cast<int>(kind);
        list_->setCurrentIndex(index);
        emit list_->activated(index);
        Painted(*editor_);
    }
    void Prompt() { list_->setCurrentIndex(0); }
    void Click(int row, int col) {
        grid_->scrollTo(grid_->model()->index(row, col));
        const QPoint at = grid_->CellRect(row, col).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, grid_->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid_->viewport(), &press);
        Painted(*editor_);
    }
    void Press(const char* button) {
        editor_->findChild<QPushButton*>(button)->click();
        Painted(*editor_);
    }
    FlexGrid& Grid() { return *grid_; }
    const bench::AnsweredBoxes& Boxes() const { return boxes_; }
    World& Tables() { return *world_; }
    // What the editor added to the resident memory since it was opened over the tables.
    double AddedMegabytes() const {
        return static_cast<double>(ResidentKilobytes() - residentBefore_) / 1024;
    }

  private:
    long residentBefore_ = 0;
    std::unique_ptr<Screens> screens_ = std::make_unique<Screens>(*world_);
    bench::AnsweredBoxes boxes_;
    frmRecordManipulate* editor_ = nullptr;
    QComboBox* list_ = nullptr;
    FlexGrid* grid_ = nullptr;
};

// "PROKVStats" picked, to the grid laid out with its widths and counters and painted; the resident
// memory the open editor adds to the tables it shows.
void BM_PickStatistics(benchmark::State& state) {
    OpenEditor editor;
    for (auto _ : state) {
        state.PauseTiming();
        editor.Prompt();
        state.ResumeTiming();
        editor.Pick(RecordKind::Stats);
    }
    state.counters["added_MB"] = editor.AddedMegabytes();
    if (editor.Grid().Rows() != StatsCapacity + 1)
        state.SkipWithError("the grid does not show the table");
}
BENCHMARK(BM_PickStatistics)->Unit(benchmark::kMillisecond);

// The grid's own way of drawing a cell, counting the cells it draws.
struct CountingDelegate : QAbstractItemDelegate {
    explicit CountingDelegate(QAbstractItemView& view)
        : QAbstractItemDelegate(&view), own(view.itemDelegate()) {}
    QAbstractItemDelegate* own;
    mutable long calls = 0;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        ++calls;
        own->paint(p, o, i);
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        return own->sizeHint(o, i);
    }
};
// One scroll step each way (the arrow of a scroll bar), alternating, in the middle of the grid or at its
// far end (the last rows and columns), and what it brings into view painted as the screen paints it;
// cells: the cells drawn per step.
void ScrollSteps(benchmark::State& state, double from) {
    OpenEditor editor;
    editor.Pick(RecordKind::Stats);
    QScrollBar* rows = editor.Grid().verticalScrollBar();
    QScrollBar* cols = editor.Grid().horizontalScrollBar();
    rows->setValue(static_cast<int>(rows->maximum() * from));
    cols->setValue(static_cast<int>(cols->maximum() * from));
    auto* counting = new CountingDelegate(editor.Grid());
    editor.Grid().setItemDelegate(counting);
    int step = 0;
    for (auto _ : state) {
        QScrollBar* bar = step % 4 < 2 ? rows : cols;
        bar->setValue(bar->value() + (step % 2 ? 1 : -1) * bar->singleStep());
        QCoreApplication::processEvents();
        ++step;
    }
    state.counters["cells"] = static_cast<double>(counting->calls) / step;
}
void BM_ScrollStepAtTheEnd(benchmark::State& state) {
    ScrollSteps(state, 1);
}
void BM_ScrollStepInTheMiddle(benchmark::State& state) {
    ScrollSteps(state, 0.5);
}
BENCHMARK(BM_ScrollStepInTheMiddle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollStepAtTheEnd)->Unit(benchmark::kMillisecond);

// PageDown and PageUp in turn from the middle of the statistics table: the current cell moves a page, the
// view follows it and the selection event shows its record, label and value.
void BM_PageKeys(benchmark::State& state) {
    OpenEditor editor;
    editor.Pick(RecordKind::Stats);
    editor.Click(5000, 3);
    int step = 0;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, step++ % 2 ? Qt::Key_PageUp : Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&editor.Grid(), &key);
        QCoreApplication::processEvents();
    }
    if (editor.Grid().Row() < 5000)
        state.SkipWithError("the keys did not move the current cell");
}
BENCHMARK(BM_PageKeys)->Unit(benchmark::kMillisecond);

// A click on a cell: the selection event shows its record, label and value.
void BM_CellClick(benchmark::State& state) {
    OpenEditor editor;
    editor.Pick(RecordKind::Stats);
    int n = 0;
    for (auto _ : state) {
        ++n;
        editor.Click(1 + n % 40, 1 + n % 7);
    }
}
BENCHMARK(BM_CellClick)->Unit(benchmark::kMillisecond);

void BM_DeleteRecord(benchmark::State& state) {
    OpenEditor editor;
    editor.Pick(RecordKind::Stats);
    editor.Click(5000, 3);
    for (auto _ : state)
        editor.Press("cmdDelete");
    if (editor.Grid().Rows() >= StatsCapacity + 1)
        state.SkipWithError("no row was removed");
}
BENCHMARK(BM_DeleteRecord)->Unit(benchmark::kMillisecond);

// "   SAVE   RECORD" of the whole statistics table: into the table and through its saver to the file.
void BM_SaveStatistics(benchmark::State& state) {
    OpenEditor editor;
    editor.Pick(RecordKind::Stats);
    for (auto _ : state)
        editor.Press("cmdSave");
    if (editor.Boxes().last != "Record Saved!" || editor.Tables().store.StatsCount != StatsCapacity)
        state.SkipWithError("the table was not saved");
}
BENCHMARK(BM_SaveStatistics)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mk
