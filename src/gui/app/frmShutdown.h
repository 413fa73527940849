#pragma once
// The saving screen: one second after it opens it writes every data file, then ends the program or,
// after a quick save, returns to the main menu. It acts only in its three modes, named by CurrentForm
// when it comes into being: "frmShutdown", "frmShutdown-QuickSave" and "frmShutdown-Error". A file
// that cannot be written is named in a message; then the error mode ends the program, and the two
// others return to the main menu with every record still in memory, so that nothing is lost.
// At the end of a session (EndSession) it saves at once, whatever its mode, and ends the program
// whether the save succeeded or not.

#include <QLabel>
#include <string>

#include "core/records/GameFiles.h"
#include "gui/widgets/Form.h"
#include "gui/widgets/FormTimer.h"

namespace mk {

class Screens;
struct World;

class frmShutdown : public Form {
    Q_OBJECT
  public:
    frmShutdown(World& world, Screens& screens);

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    // The session is ending: every file is saved now, without the wait, and then the program ends. A
    // failed save ends it too, the files as the failure leaves them, and shows no message box: nobody
    // may be left to answer one.
    void EndSession();

  private:
    void tmrSave_Timer();
    void ShowStep(const std::string& caption);

    World& world_;
    Screens& screens_;
    QLabel* lblShutdown;
    QLabel* lblNotify;
    QLabel* lblError;
    QLabel* lblSaving;
    FormTimer* tmrSave;
    Caption progress_; // the game file's percentages, shown as steps
    bool saving_ = false;
    bool sessionEnding_ = false;
};

} // namespace mk
