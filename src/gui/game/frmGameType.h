#pragma once
// The game setup: game type, number of players, seats and passwords. The screen shows and forwards;
// the rules of the buttons, the seats and "Let's Play!" are in core/game/Setup*.h.

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <string>

#include "core/game/SetupChoice.h"
#include "core/game/SetupRules.h"
#include "core/game/SetupSeats.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/Form.h"
#include "gui/widgets/OptionButton.h"

namespace mk {

class Screens;
struct World;

class frmGameType : public Form {
    Q_OBJECT
  public:
    frmGameType(World& world, Screens& screens);

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildTypeRows();
    void BuildSeatRows();
    void BuildButtons();
    void ConnectHandlers();

    void PresetTypeAndNumber();

    void cmdOK_Click();
    void optGame_Click(int index);
    void optPra_Click();
    void optSel_Click(int index);
    void optCom_Click();
    void optShadow_Click();
    void lblGame_Click(int index);
    void cboPlayer_Click(int index);
    void txtPassword_Change(int index);
    void UpdateGameTypeControls();

    // Names the next screen, shows it and leaves.
    template <class Next> void OpenNext(const std::string& key);
    // Shows a refusal of "Let's Play!" and puts the focus in the control at fault.
    void Refuse(const SetupRefusal& refusal);

    // The player shown in a seat ("" while none is chosen), and setting it from code: a text that is
    // not in the list is a run-time error.
    std::string SeatText(int seat) const;
    void SetSeat(int seat, const std::string& text);
    bool SeatInPlay(int seat) const { return txtPassword[seat]->isEnabled(); }
    // The seats and the buttons as the rules read them.
    SetupSeats Seats() const;
    SetupButtons SelectedButtons() const;
    // The count buttons of a type row (Practice, Self-Challenge, Competition), by their numbers.
    const std::array<OptionButton*, 5>& CountButtons(int row) const;
    // The shadow row's steps, by their numbers.
    std::array<OptionButton*, 4> ShadowSteps() const { return {nullptr, optCreate, optPlay, optComplete}; }

    World& world_;
    Screens& screens_;
    bool PasswordTyped = false;

    std::array<OptionButton*, 5> optGame{}; // 1..4
    std::array<ClickLabel*, 5> lblGame{};   // 1..4
    std::array<OptionButton*, 5> optPra{};  // 1..4
    std::array<OptionButton*, 5> optSel{};  // 1..4
    std::array<OptionButton*, 5> optCom{};  // 2..4
    OptionButton* optCreate;
    OptionButton* optPlay;
    OptionButton* optComplete;
    QGroupBox* fraPractice;
    QGroupBox* fraSelfChallenge;
    QGroupBox* fraCompetition;
    QGroupBox* Frame2;
    QFrame* Frame1;
    std::array<QComboBox*, 5> cboPlayer{};   // 1..4
    std::array<QLineEdit*, 5> txtPassword{}; // 1..4
    QPushButton* cmdOK;
    QPushButton* cmdBack;
    ClickLabel* lblHelp;
};

} // namespace mk
