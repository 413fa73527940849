#pragma once
// The small modal screen that stores one path per received file kind, so that a shadow screen loads
// that file with one click instead of the open-file dialog. The calling screen names the kind.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/shadow/ShadowKinds.h"
#include "gui/widgets/FileDialogs.h"
#include "gui/widgets/Form.h"

namespace mk {

class Screens;
struct World;

class frmSavedFileLoc : public Form {
    Q_OBJECT
  public:
    frmSavedFileLoc(World& world, Screens& screens);

    // Shows the screen modally for the kind; returns when it has closed.
    static void Ask(Screens& screens, ShadowFileKind kind);

  private:
    // The kind served, named on the screen, with its current saved path in the box.
    void ServeKind(ShadowFileKind kind);
    void cmdOpen_Click();
    void cmdSave_Click();

    World& world_;
    ShadowFileKind kind_ = ShadowFileKind::Results;
    CommonDialog CommonDialog1;

    QLabel* lblFileType;
    QLineEdit* txtFilePath;
    QPushButton* cmdOpen;
    QPushButton* cmdSave;
};

} // namespace mk
