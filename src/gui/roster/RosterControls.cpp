/*
 * Lays the roster screens out on one grid in twips. Rows sit 420 apart from the top at 240, with
 * labels on the left and boxes at 1800, and a button row follows the last row. The file also fills
 * and reads the player list and turns the core's refusal text for a new password into an accepted
 * value or a refusal.
 */
#include "gui/roster/RosterControls.h"

#include "core/platform/CodePage.h"
#include "core/records/Roster.h"
#include "gui/widgets/TypedText.h"

namespace mk {
namespace {

constexpr int RowHeight = 420;
constexpr int FirstRowTop = 240;
constexpr int LabelLeft = 240;
constexpr int BoxLeft = 1800;
constexpr int BoxWidth = 2040;

// The button row starts 180 twips below the last row's slot; with 4 rows that is 240 + 4 * 420 +
// 180 = 2100.
int ButtonTop(int rows) {
    return FirstRowTop + rows * RowHeight + 180;
}

} // namespace

int RosterScreenHeight(int rows) {
    // Adds the buttons' 375 twips and a 300 margin, so 4 rows give a height of 2100 + 675 = 2775.
    return ButtonTop(rows) + 375 + 300;
}

Twips RosterRow(QWidget* screen, int row, const QString& label) {
    const int top = FirstRowTop + row * RowHeight;
    // The label sits 45 twips below the box's top so their texts line up, and it ends 60 twips
    // before the box.
    NewLabel(screen, {}, label, {LabelLeft, top + 45, BoxLeft - LabelLeft - 60, 255});
    return {BoxLeft, top, BoxWidth, 315};
}

QPushButton* NewRosterButton(QWidget* screen, const QString& name, const QString& caption, int rows,
                             int slot) {
    // Slots are 1320 apart and buttons are 1200 wide, which leaves a 120 twip gap between them.
    return NewButton(screen, name, caption, {LabelLeft + slot * 1320, ButtonTop(rows), 1200, 375});
}

ClickLabel* NewHelpLink(QWidget* screen, int rows) {
    return NewLinkLabel(screen, "lblHelp", "Help", {RosterScreenWidth - 840, ButtonTop(rows) + 45, 600, 285});
}

void FillPlayerChoice(QComboBox* list, const RecordStore& store) {
    list->clear();
    list->addItem(ToQt(ChoosePlayer));
    for (const std::string& name : ActivePlayerNames(store))
        list->addItem(ToQt(name));
    list->setCurrentIndex(0);
}

// Index 0 is the "<Choose player>" entry, and an empty list gives -1, so only a real name counts.
bool PlayerChosen(const QComboBox* list) {
    return list->currentIndex() > 0;
}

std::string ChosenPlayer(const QComboBox* list) {
    return FromQt(list->currentText()).value_or(std::string());
}

std::optional<std::string> AcceptedNewPassword(const RecordStore& store, QLineEdit* password,
                                               QLineEdit* again) {
    const std::optional<std::string> typed = StorableText(password->text());
    // A second box holding what no password may hold differs from an accepted first box.
    const std::string typedAgain = FromQt(again->text()).value_or(std::string());
    // An empty refusal means the password is taken; text that can't be stored is refused before
    // the core's checks.
    const std::string refusal = typed ? NewPasswordRefusal(store, *typed, typedAgain) : UnstorableTextMessage;
    if (refusal.empty())
        return typed;
    RefuseEntry(refusal, password, again);
    return std::nullopt;
}

} // namespace mk
