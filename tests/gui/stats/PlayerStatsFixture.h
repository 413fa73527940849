#pragma once
// The player statistics screen on a prepared roster, with the means to choose a player in its list as
// the user does, to read its captions and colours, and to save the records through the saving screen.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <string>
#include <utility>
#include <vector>

#include "common/TestWorld.h"
#include "core/platform/CodePage.h"
#include "core/records/Init.h"
#include "core/records/Shift.h"
#include "core/util/Text.h"
#include "gui/app/frmShutdown.h"
#include "gui/stats/frmPlayerStats.h"
#include "gui/widgets/FormTimer.h"
#include "gui/widgets/Look.h"

namespace mk::test {

constexpr const char* ThisHost = "4711";

// The label shows the text whole.
inline void ExpectFits(QLabel* label, const QString& text) {
    label->setText(text);
    EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->contentsRect().width())
        << label->objectName().toStdString() << " \"" << text.toStdString() << '"';
}

// Every control lies inside its parent, and no two controls of one parent overlap.
inline void ExpectNoOverlaps(QWidget* screen) {
    QList<QWidget*> parents = screen->findChildren<QWidget*>();
    parents.prepend(screen);
    for (QWidget* parent : parents) {
        QList<QWidget*> children;
        for (QWidget* child : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && !child->isHidden())
                children.append(child);
        for (QWidget* child : children) {
            EXPECT_TRUE(parent->rect().contains(child->geometry())) << child->objectName().toStdString();
            for (QWidget* other : children) {
                EXPECT_TRUE(other == child || !child->geometry().intersects(other->geometry()))
                    << child->objectName().toStdString() << " and " << other->objectName().toStdString();
            }
        }
    }
}

class PlayerStatsFixture : public WorldTest {
  protected:
    using Fields = std::vector<std::pair<std::size_t, std::string>>;

    void SetUp() override {
        WorldTest::SetUp();
        initEveryRecord();
        store().Vitals[VitalsField::HostNumber] = ThisHost;
        store().Vitals[VitalsField::HostName] = "Den";
        store().Vitals[VitalsField::AdminName] = "Ann";
    }

    RecordStore& store() { return world->store; }

    PlayerRecord& addPlayer(const std::string& name, const std::string& status, const std::string& skill,
                            const std::string& qualityPts, const std::string& homeHost = ThisHost,
                            const std::string& hostName = "Den") {
        PlayerRecord& player = store().PlayerList[++store().PlayerCount];
        player[PlayerField::Name] = name;
        player[PlayerField::HomeHost] = homeHost;
        player[PlayerField::HostName] = hostName;
        player[PlayerField::Status] = status;
        player[PlayerField::StartDate] = "1/2/2026";
        player[PlayerField::Experience] = "Veteran";
        player[PlayerField::Skill] = skill;
        player[PlayerField::Password] = name + "pass";
        player[PlayerField::QualityPts] = qualityPts;
        return player;
    }

    // A statistics record: every field "0" (the dates "0/0/0000"), then the given fields.
    StatsRecord& addStats(const std::string& name, const Fields& fields) {
        StatsRecord& stats = store().StatsRecords[++store().StatsCount];
        stats = StatsRecord{};
        stats[StatsField::Player] = name;
        stats[StatsField::HostNumber] = ThisHost;
        FillBlankStatsFields(store(), store().StatsCount);
        for (const auto& [field, value] : fields)
            stats[field] = value;
        return stats;
    }

    frmPlayerStats& open() {
        screen = &screens->show<frmPlayerStats>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen));
        return *screen;
    }

    template <class W = QLabel> W* control(const QString& name) const {
        W* widget = screen->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    std::string caption(const QString& name) const { return control(name)->text().toStdString(); }
    unsigned int colour(const QString& name) const { return ForeColor(control(name)); }
    QComboBox* list() const { return control<QComboBox>("cboPlayer"); }
    std::string shownPlayer() const { return list()->currentText().toStdString(); }

    // Chooses the roster entry in the list's pop-up, as the user does (the same one again included).
    void choose(int entry) {
        QComboBox* players = list();
        players->showPopup();
        QAbstractItemView* view = players->view();
        const QRect item = view->visualRect(view->model()->index(entry - 1, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    }
    void choose(const std::string& name) {
        for (int i = 1; i <= store().PlayerCount; ++i)
            if (store().PlayerList[i][PlayerField::Name] == name)
                return choose(i);
        ADD_FAILURE() << "no roster entry " << name;
    }

    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(3, 3)); }

    // Runs the step as soon as the next modal screen is up (inside its event loop).
    void whenModal(std::function<void()> step) {
        QTimer::singleShot(0, [step = std::move(step)] {
            if (QApplication::activeModalWidget())
                step();
        });
    }

    // "Save and Continue": the saving screen in its quick-save mode writes every data file.
    void quickSave() {
        world->CurrentForm = "frmShutdown-QuickSave";
        frmShutdown& saving = screens->show<frmShutdown>();
        saving.findChild<FormTimer*>("tmrSave")->tick();
    }

    // A field of a record in a saved data file, decoded.
    std::string savedField(const std::string& file, int recordFields, int record, std::size_t field) const {
        const std::string text = TrimSpaces(DecodeShift(readDataFile(file)));
        std::vector<std::string> words(static_cast<std::size_t>(recordFields * (record + 1)));
        int count = 0;
        SplitWords(text, ";", words, count);
        return words[static_cast<std::size_t>((record - 1) * recordFields) + field - 1];
    }

    frmPlayerStats* screen = nullptr;
};

} // namespace mk::test
