#pragma once
// The exchange screen's SAVE area: the kind of records to save with its explanations, the players
// offered, and the save of one player's or everybody's records to the floppy folder or a chosen file.

#include <QComboBox>
#include <QLabel>
#include <QWidget>
#include <array>
#include <string>

#include "gui/exchange/UpDownWait.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/FileDialogs.h"
#include "gui/widgets/OptionButton.h"

namespace mk {

struct World;

class UpDownSavePanel : public QWidget {
    Q_OBJECT
  public:
    UpDownSavePanel(QWidget* screen, World& world, CommonDialog& dialog, UpDownWait& wait);

    // Chooses the kind (1 game records, any other statistics records) and offers its players.
    void optSaveOption_Click(int index);
    // Both kinds offered again, whichever player is shown.
    void OfferBothKinds();
    // The list of the players offered for saving (cboPlayer(1)).
    QComboBox* PlayerBox() const { return cboPlayer; }

  private:
    void ConnectHandlers();
    void lblSaveOption_Click(int index);
    void lblSave_Click(int index);
    bool WriteExchangeFile(int index, const std::string& encoded);

    World& world_;
    CommonDialog& CommonDialog1;
    UpDownWait& wait_;
    std::string SaveKind;

    QLabel* Label2;
    QLabel* Label10;
    QComboBox* cboPlayer;
    std::array<OptionButton*, 3> optSaveOption{}; // 1..2
    std::array<ClickLabel*, 3> lblSaveOption{};   // 1..2
    std::array<ClickLabel*, 2> lblSave{};
};

} // namespace mk
