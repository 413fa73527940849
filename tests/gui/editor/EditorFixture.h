#pragma once
// The record editor reached as a player reaches it: the main menu, the access code typed into its
// hidden box, the test frame's "Record". The test's steps run while the editor is up, modal over the
// menu; then its close box closes it.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/TestWorld.h"
#include "core/records/Words.h"
#include "gui/app/frmMain.h"
#include "gui/editor/frmRecordManipulate.h"
#include "gui/widgets/FlexGrid.h"

namespace mk::test {

class EditorTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        initEveryRecord();
    }

    // Runs the steps with the editor open; false when it did not open.
    bool inEditor(const std::function<void()>& steps) {
        world->CurrentForm = ScreenKey::Main;
        menu = &screens->show<frmMain>();
        QTest::mouseClick(menu->findChild<QLabel*>("lblT"), Qt::LeftButton, {}, QPoint(2, 2));
        QLineEdit* code = menu->findChild<QLineEdit*>("txtAccessCode");
        code->clear();
        QTest::keyClicks(code, QString::fromStdString(AccessCode));
        if (beforeRecord)
            beforeRecord();
        bool ran = false;
        QTimer::singleShot(0, [&] {
            editor = screens->find<frmRecordManipulate>();
            openedModally = editor && QApplication::activeModalWidget() == editor;
            if (!editor)
                return;
            steps();
            ran = true;
            if (!editor->IsUnloaded())
                editor->close();
        });
        QTest::mouseClick(menu->findChild<QPushButton*>("cmdRecord"), Qt::LeftButton);
        return ran;
    }

    template <class W> W* control(const char* name) const {
        W* widget = editor->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QComboBox* typeBox() const { return control<QComboBox>("cboRecord"); }
    FlexGrid* grid() const { return control<FlexGrid>("msfData"); }
    QString text(const char* box) const { return control<QLineEdit>(box)->text(); }
    QString caption(const char* label) const { return control<QLabel>(label)->text(); }

    // A type picked from the list: its text is set, then the pick is reported, as the list does.
    void pick(const std::string& type) {
        const int index = typeBox()->findText(QString::fromStdString(type));
        ASSERT_GE(index, 0) << type;
        typeBox()->setCurrentIndex(index);
        emit typeBox()->activated(index);
    }
    void click(int row, int col) {
        grid()->scrollTo(grid()->model()->index(row, col));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->CellRect(row, col).center());
    }
    // The grid laid out and scrolled to its far end both ways, as the wheel takes it there.
    void scrollToFarEnd() {
        QCoreApplication::processEvents(); // the grid lays out its new rows
        for (QScrollBar* bar : {grid()->verticalScrollBar(), grid()->horizontalScrollBar()})
            bar->setValue(bar->maximum());
    }
    void press(const char* button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }
    // Types a value into txtEdit and writes it into the shown cell.
    void saveToGrid(const QString& value) {
        control<QLineEdit>("txtEdit")->setText(value);
        press("cmdSaveRecord");
    }
    std::string cell(int row, int col) const { return grid()->TextMatrix(row, col); }

    void addGames(int count) {
        RecordStore& store = world->store;
        for (int i = 0; i < count; ++i) {
            GameRecord& game = store.GameRecords[++store.GameCount];
            game[GameField::Player] = "G" + std::to_string(store.GameCount);
            game[GameField::TotalPts] = std::to_string(store.GameCount % 300);
        }
    }
    void addPlayers(int count) {
        RecordStore& store = world->store;
        for (int i = 0; i < count; ++i) {
            PlayerRecord& player = store.PlayerList[++store.PlayerCount];
            player[PlayerField::Name] = "P" + std::to_string(store.PlayerCount);
            player[PlayerField::Status] = PlayerStatus::Active;
        }
    }
    void addStats(int count) {
        RecordStore& store = world->store;
        for (int i = 0; i < count; ++i) {
            const int number = ++store.StatsCount;
            store.StatsRecords[number][StatsField::Player] = "S" + std::to_string(number);
        }
    }

    // Done on the menu right before "Record" is clicked.
    std::function<void()> beforeRecord;
    frmMain* menu = nullptr;
    frmRecordManipulate* editor = nullptr;
    bool openedModally = false;
};

} // namespace mk::test
