#include "gui/roster/RosterControls.h"

#include <QLabel>

#include "core/platform/CodePage.h"
#include "core/records/Roster.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/TypedText.h"

namespace mk {
namespace {

constexpr int RowHeight = 420;
constexpr int FirstRowTop = 240;
constexpr int LabelLeft = 240;
constexpr int BoxLeft = 1800;
constexpr int BoxWidth = 2040;
constexpr int ScreenWidth = 4200;

int ButtonTop(int rows) {
    return FirstRowTop + rows * RowHeight + 180;
}

} // namespace

void LayOutRosterScreen(QWidget* screen, const QString& title, int rows) {
    screen->setWindowTitle(title);
    screen->setFont(QFont("DejaVu Sans", 9));
    screen->setFixedSize(Px(ScreenWidth), Px(ButtonTop(rows) + 375 + 300));
}

void PlaceRow(QWidget* screen, int row, const QString& label, QWidget* box) {
    const int top = FirstRowTop + row * RowHeight;
    auto* caption = new QLabel(label, screen);
    PlaceTwips(caption, LabelLeft, top + 45, BoxLeft - LabelLeft - 60, 255);
    PlaceTwips(box, BoxLeft, top, BoxWidth, 315);
}

QLineEdit* NewPasswordBox(QWidget* screen, const QString& name, const QString& toolTip) {
    auto* box = new QLineEdit(screen);
    box->setObjectName(name);
    ShowTypedAsStars(box);
    box->setMaxLength(8);
    box->setToolTip(toolTip);
    return box;
}

QPushButton* NewRosterButton(QWidget* screen, const QString& name, const QString& caption, int rows,
                             int slot) {
    auto* button = new QPushButton(caption, screen);
    button->setObjectName(name);
    button->setAutoDefault(false);
    PlaceTwips(button, LabelLeft + slot * 1320, ButtonTop(rows), 1200, 375);
    return button;
}

ClickLabel* NewHelpLink(QWidget* screen, int rows) {
    auto* link = new ClickLabel(screen, "lblHelp", "Help");
    MakeLinkLabel(link);
    PlaceTwips(link, ScreenWidth - 840, ButtonTop(rows) + 45, 600, 285);
    return link;
}

QComboBox* NewPlayerChoice(QWidget* screen) {
    auto* list = new QComboBox(screen);
    list->setObjectName("cboPlayer");
    return list;
}

void FillPlayerChoice(QComboBox* list, const RecordStore& store) {
    list->clear();
    list->addItem("<Choose player>");
    for (const std::string& name : ActivePlayerNames(store))
        list->addItem(ToQt(name));
    list->setCurrentIndex(0);
}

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
    const std::string refusal = typed ? NewPasswordRefusal(store, *typed, typedAgain) : UnstorableTextMessage;
    if (refusal.empty())
        return typed;
    RefuseEntry(refusal, password, again);
    return std::nullopt;
}

} // namespace mk
