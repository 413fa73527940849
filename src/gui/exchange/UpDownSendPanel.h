#pragma once
// The exchange screen's send panel: the address box with its lamp, and the e-mail that carries a
// saved exchange file. Until it is opened only its link shows.

#include <QComboBox>
#include <QLabel>
#include <QWidget>
#include <string>

#include "gui/exchange/CircleShape.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/FileDialogs.h"
#include "gui/widgets/Form.h"

namespace mk {

struct World;

// The address lamp's colours and faces.
constexpr unsigned int LampRed = 0x0000FF;
constexpr unsigned int LampGreen = 0x00C000;
constexpr unsigned int LampYellow = 0x00FFFF;
inline const QString FaceWaiting = ":|";
inline const QString FaceReady = ":)";
inline const QString FaceFailed = ":(";

class UpDownSendPanel : public QWidget {
    Q_OBJECT
  public:
    UpDownSendPanel(Form& screen, World& world, CommonDialog& dialog);

    // The remembered addresses into the list, and the last one into the box.
    void ShowRememberedAddresses();

  private:
    void ConnectHandlers();
    void lblSendStats_Click();
    void cboEmail_Change();
    void cboEmail_Click();
    void lblSend_Click();
    void RememberEmailAddress();
    void SetLamp(unsigned int colour, const QString& face);

    Form& screen_;
    World& world_;
    CommonDialog& CommonDialog1;
    std::string storedEmail_; // cboEmail's last text that a data file can hold
    bool fillingAddresses_ = false;

    ClickLabel* lblSendStats;
    QComboBox* cboEmail;
    CircleShape* shpSend;
    ClickLabel* lblSend;
    QLabel* lblInstruct;
};

} // namespace mk
