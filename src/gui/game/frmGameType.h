#pragma once
// The game setup: game type, number of players, seats and passwords. "Let's Play!" checks the seats
// against the roster, the rules of the type and the room left for game records, writes GameType,
// NumberOfPlayers and GamePlayers, and hands over to the gameboard.

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <string>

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
    void PresetSeats();
    void PresetBlankSeats();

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
    void ShutdownAfterError();

    bool RefusedPassword();
    bool RefusedSelfChallenge(int seats);
    bool RefusedCompetition(int seats);
    void HandOver();

    // The player shown in a seat ("" while none is chosen), and setting it from code: a text that is
    // not in the list is a run-time error.
    std::string SeatText(int seat) const;
    void SetSeat(int seat, const std::string& text);
    bool SeatInPlay(int seat) const { return txtPassword[seat]->isEnabled(); }
    bool PasswordBlank(int seat) const;
    // Runs one preset of the load: a preset that fails puts every seat back to "<Choose player>".
    void Preset(int seat, const std::string& text);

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
