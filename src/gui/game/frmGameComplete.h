#pragma once
// The end-of-game dialog: says how the game ended and asks what comes next, writing the choice into
// the gameboard's PlayAgain and SameType.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "gui/widgets/Form.h"

namespace mk {

class Screens;
struct World;

class frmGameComplete : public Form {
    Q_OBJECT
  public:
    frmGameComplete(World& world, Screens& screens);

    // Fills the three choices for the type of the game just ended; the first is shown.
    void SetGameType(const std::string& gameType);
    // The message on how the game ended.
    void SetDetailMessage(const std::string& message);

  private:
    void cmdOK_Click();
    void FitDetail();

    Screens& screens_;
    std::string detailMessage_;
    int detailHeight_ = 0; // the label's height as laid out, the least it keeps
    QLabel* Label1;
    QLabel* lblDetail;
    QComboBox* cboGC;
    QPushButton* cmdOK;
};

} // namespace mk
