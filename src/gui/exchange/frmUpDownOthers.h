#pragma once
// The exchange screen: its upper area loads an exchange file and commits the loaded records into the
// tables; its lower area saves one player's or everybody's game or statistics records to the floppy
// folder or a chosen file, and sends a saved file by e-mail. Opened modally over the main menu; its
// close returns there.

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <array>
#include <string>

#include "core/exchange/ExchangeProgress.h"
#include "core/exchange/LoadedRecords.h"
#include "gui/exchange/CircleShape.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/FileDialogs.h"
#include "gui/widgets/Form.h"
#include "gui/widgets/OptionButton.h"

namespace mk {

class Screens;
struct World;

// The address lamp's colours and faces.
constexpr unsigned int LampRed = 0x0000FF;
constexpr unsigned int LampGreen = 0x00C000;
constexpr unsigned int LampYellow = 0x00FFFF;
inline const QString FaceWaiting = ":|";
inline const QString FaceReady = ":)";
inline const QString FaceFailed = ":(";

// lblCommit's text after a refused load; blue after a good one.
constexpr unsigned int CommitRefusedColor = 0x404040;
// The load-side list's placeholder while no file is loaded.
inline const QString NoPlayersLoaded = "-----------";

class frmUpDownOthers : public Form {
    Q_OBJECT
  public:
    frmUpDownOthers(World& world, Screens& screens);

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  private:
    void BuildLoadArea();
    void BuildSaveArea();
    void BuildSendPanel();
    void ConnectHandlers();

    // The save kind, the player boxes and the explanations.
    void optSaveOption_Click(int index);
    void cboPlayer_Click(int index);
    void cboPlayer_Change(int index);
    void lblSaveOption_Click(int index);

    // Files and the commit.
    void lblSave_Click(int index);
    bool WriteExchangeFile(int index, const std::string& encoded);
    void lblLoad_Click(int index);
    void ShowLoadRefused();
    void ShowLoaded(const std::vector<std::string>& players, const std::string& notice);
    void lblCommit_Click();
    void StartLongWork();
    void EndLongWork();
    void ShowWaitLabels();
    void HideWaitLabels();
    ExchangeProgress Progress();

    // The send panel.
    void lblSendStats_Click();
    void cboEmail_Change();
    void cboEmail_Click();
    void lblSend_Click();
    void RememberEmailAddress();
    void SetLamp(unsigned int colour, const QString& face);

    World& world_;
    Screens& screens_;
    std::string SaveKind;
    LoadedRecords loaded_;    // the last good load, whole; empty after a refused one
    std::string storedEmail_; // cboEmail's last text that a data file can hold
    bool fillingAddresses_ = false;
    CommonDialog CommonDialog1;

    QLabel* Label1;
    std::array<ClickLabel*, 2> lblLoad{};
    QLabel* Label9;
    std::array<QComboBox*, 2> cboPlayer{};
    QLabel* lblTypeNotify;
    ClickLabel* lblCommit;
    std::array<QLabel*, 2> lblSaveDisplay{};
    QFrame* Frame1;
    QLabel* Label2;
    ClickLabel* lblSendStats;
    QLabel* lblInstruct;
    CircleShape* shpSend;
    ClickLabel* lblSend;
    QComboBox* cboEmail;
    QLabel* Label10;
    std::array<OptionButton*, 3> optSaveOption{}; // 1..2
    std::array<ClickLabel*, 3> lblSaveOption{};   // 1..2
    std::array<ClickLabel*, 2> lblSave{};
    ClickLabel* lblHelp;
};

} // namespace mk
