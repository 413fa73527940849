// Where the board's controls stand: the board is made of parts, each a widget of its own, and a
// control must stand on the board where the board's plan puts it, whole, however the parts divide it.

#include <QRect>

#include "gui/game/GameboardFixture.h"

namespace mk::test {
namespace {

using Layout = GameboardTest;

// A control's rectangle in board pixels, from its place in board twips.
QRect OnBoard(int left, int top, int width, int height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}

TEST_F(Layout, TheDiceAndTheRollButtonsStandWhereThePlanPutsThem) {
    open("Practice", {"Ann"});
    struct Place {
        const char* name;
        QRect at;
    };
    const Place places[] = {
        {"fraDie_1", OnBoard(960, 960, 1575, 1695)},   {"fraDie_2", OnBoard(2880, 960, 1575, 1695)},
        {"fraDie_3", OnBoard(4800, 960, 1575, 1695)},  {"fraDie_4", OnBoard(6720, 960, 1575, 1695)},
        {"fraDie_5", OnBoard(8640, 960, 1575, 1695)},  {"cmdRoll_1", OnBoard(240, 960, 615, 1695)},
        {"cmdRoll_0", OnBoard(10320, 960, 615, 1695)},
    };
    for (const Place& place : places) {
        QWidget* widget = control<QWidget>(place.name);
        ASSERT_NE(widget, nullptr) << place.name;
        EXPECT_EQ(QRect(widget->mapTo(board, QPoint(0, 0)), widget->size()), place.at) << place.name;
    }
    // The pips inside their frame: Pos1 top left, Pos5 bottom right.
    EXPECT_EQ(control<QWidget>("Pos1_3")->geometry(), OnBoard(240, 120, 375, 495));
    EXPECT_EQ(control<QWidget>("Pos5_3")->geometry(), OnBoard(960, 1080, 375, 495));
}

// A control that reached beyond the part that holds it would be cut off there, and a part that
// overlapped another would take that one's clicks.
TEST_F(Layout, EveryControlLiesWholeInsideItsPartAndThePartsDoNotOverlap) {
    open("Competition", {"Ann", "Bob"});
    for (QWidget* widget : board->findChildren<QWidget*>()) {
        const QWidget* parent = widget->parentWidget();
        if (parent && !widget->isWindow() && !widget->objectName().startsWith("qt_")) {
            EXPECT_TRUE(parent->rect().contains(widget->geometry())) << widget->objectName().toStdString();
        }
    }
    const QList<QWidget*> parts = board->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* part : parts)
        for (QWidget* other : parts)
            if (part != other && !part->isWindow() && !other->isWindow()) {
                EXPECT_FALSE(part->geometry().intersects(other->geometry()))
                    << part->objectName().toStdString() << " " << other->objectName().toStdString();
            }
}

} // namespace
} // namespace mk::test
