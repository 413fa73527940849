#pragma once
// The exchange screen: its upper area loads an exchange file and commits the loaded records into the
// tables; its lower area saves one player's or everybody's game or statistics records to the floppy
// folder or a chosen file, and sends a saved file by e-mail. Opened modally over the main menu; its
// close returns there. Each area is a panel of its own; the screen places them and carries what spans
// them: the opening and the close, the help, the two player lists' event and the file dialog.

#include <QFrame>

#include "gui/exchange/UpDownLoadPanel.h"
#include "gui/exchange/UpDownSavePanel.h"
#include "gui/exchange/UpDownSendPanel.h"
#include "gui/exchange/UpDownWait.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/FileDialogs.h"
#include "gui/widgets/Form.h"

namespace mk {

class Screens;
struct World;

class frmUpDownOthers : public Form {
    Q_OBJECT
  public:
    frmUpDownOthers(World& world, Screens& screens);

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  private:
    void ConnectHandlers();
    void cboPlayer_Click(int index);
    void cboPlayer_Change(int index);

    World& world_;
    Screens& screens_;
    CommonDialog CommonDialog1;

    UpDownWait* wait_;
    UpDownLoadPanel* load_;
    QFrame* Frame1;
    UpDownSavePanel* save_;
    UpDownSendPanel* send_;
    ClickLabel* lblHelp;
};

} // namespace mk
