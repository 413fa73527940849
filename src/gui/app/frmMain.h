#pragma once
// The main menu: eight options, each taken after a random wait of one to five seconds under the
// hourglass; the computer's identifiers and the storage gauge; a hidden test frame behind an access
// code. Closing it saves every data file and ends the program.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "core/game/MenuRules.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/Form.h"
#include "gui/widgets/FormTimer.h"

namespace mk {

class Screens;
struct World;

class frmMain : public Form {
    Q_OBJECT
  public:
    frmMain(World& world, Screens& screens);

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    // Re-evaluates which options are available, the host labels and the storage gauge.
    void UpdatefrmMainSettings();

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void BuildOptions();
    void BuildLinks();
    void BuildIdentity();
    void BuildTestFrame();

    void lblOption_Click(int index);
    void StartOptionDelay();
    // An option still waiting for its delay is dropped: a screen opened over the menu meanwhile (the
    // about box, the record editor) must not have the option fire inside it.
    void StopPendingOption();
    void tmrInternetDelay_Timer();
    // The help screen beside the menu (the menu's help picture leads there too).
    void lblHelp_Click();
    // The about box over the menu (so does the about picture).
    void lblAbout_Click();
    void txtAccessCode_Change();
    void cmdTimesTwo_Click();
    void cmdRecord_Click();

    // The hover highlighting; idle while an option is pending.
    void lblOption_MouseMove(int index);
    void Form_MouseMove();
    void lblLink_MouseMove(QLabel* bordered, QLabel* plain);
    void pctLink_MouseMove(QLabel* bordered);
    bool HoverIdle() const { return MousePointer() != PointerHourglass; }
    void OptionTextsFrom(int first, unsigned int colour);
    void SetOptionText(int index, unsigned int colour);

    World& world_;
    Screens& screens_;
    int SelectedOption = 0;

    std::array<ClickLabel*, MenuOptionCount + 1> lblOption{}; // 1..8
    ClickLabel* lblHelp;
    ClickLabel* pctHelp;
    ClickLabel* lblAbout;
    ClickLabel* pctAbout;
    QLabel* Label1;
    QLabel* lblHostID;
    QLabel* Label2;
    QLabel* lblHostName;
    QLabel* lblGameMemory;
    QLabel* lblMemory;
    ClickLabel* lblT;
    QLineEdit* txtAccessCode;
    QGroupBox* fraTest;
    QPushButton* cmdTimesTwo;
    QPushButton* cmdRecord;
    FormTimer* tmrInternetDelay;
};

} // namespace mk
