#pragma once
// The start-up screen, the program's first window: it makes the data folder and, 1.2 seconds later,
// loads every data file but the shadow file (drawing this computer's host number on the first run),
// then opens the main menu, or converts the older edition's game file through the saving screen.

#include <QLabel>
#include <string>
#include <vector>

#include "core/records/DamagedFiles.h"
#include "core/records/FileReports.h"
#include "core/records/GameFiles.h"
#include "gui/widgets/Form.h"
#include "gui/widgets/FormTimer.h"

namespace mk {

class Screens;
struct World;

class frmSplash : public Form {
    Q_OBJECT
  public:
    frmSplash(World& world, Screens& screens);

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  private:
    void Timer1_Timer();
    void LoadEveryFile();
    void DrawHostIdentity();
    void OpenMainMenu();
    void ConvertOldGameFile();
    void ShowStep(const std::string& caption);
    // A damaged file is copied at once, before anything can rewrite it; the player is told before the
    // next screen opens.
    void NoteDamage(FileCondition condition, const std::string& path);
    void ReportDamagedFiles();
    // Any failure the loaders do not report themselves: the message, then the program stops.
    [[noreturn]] void StopAfterError();

    World& world_;
    Screens& screens_;
    QLabel* lblTitle;
    QLabel* lblLoading;
    FormTimer* Timer1;
    Caption progress_; // the game files' percentages, shown as steps
    std::vector<DamagedFile> damaged_;
};

} // namespace mk
