#pragma once
// The exchange screen's LOAD area: reads an exchange file from the floppy folder or a chosen file,
// shows the players it holds, and commits its records into the tables.

#include <QComboBox>
#include <QLabel>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "core/exchange/LoadedRecords.h"
#include "gui/exchange/UpDownWait.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/FileDialogs.h"

namespace mk {

struct World;

// lblCommit's text after a refused load; blue after a good one.
constexpr unsigned int CommitRefusedColor = 0x404040;
// The load-side list's placeholder while no file is loaded.
inline const QString NoPlayersLoaded = "-----------";

class UpDownLoadPanel : public QWidget {
    Q_OBJECT
  public:
    UpDownLoadPanel(QWidget* screen, World& world, CommonDialog& dialog, UpDownWait& wait);

    // The list as the screen opens: only the placeholder, shown.
    void ShowNothingLoaded();
    // The list of the loaded file's players (cboPlayer(0)).
    QComboBox* PlayerBox() const { return cboPlayer; }

  private:
    void ConnectHandlers();
    void lblLoad_Click(int index);
    void ShowLoaded(const std::vector<std::string>& players, const std::string& notice);
    void ShowNothingToCommit();
    void lblCommit_Click();

    World& world_;
    CommonDialog& CommonDialog1;
    UpDownWait& wait_;
    LoadedRecords loaded_; // the last good load, whole; empty after a refused one

    QLabel* Label1;
    std::array<ClickLabel*, 2> lblLoad{};
    QLabel* Label9;
    QComboBox* cboPlayer;
    QLabel* lblTypeNotify;
    ClickLabel* lblCommit;
};

} // namespace mk
