#pragma once
// The shadow-play and shadow-complete screens are twins: a received file is loaded through the
// open-file dialog or from its saved location, checked, and the duel goes on to the board. What
// differs is the kind of file, the screen's name and captions, and the notes of the play screen.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "core/shadow/ShadowKinds.h"
#include "core/shadow/ShadowReceive.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/FileDialogs.h"
#include "gui/widgets/Form.h"

namespace mk {

class Screens;
struct World;

struct ShadowScreenKind {
    const std::string* key; // the screen's key in CurrentForm, also its name
    const char* caption;    // the window caption
    const char* okCaption;  // the caption of cmdOK
    ShadowFileKind file;
    ShadowLoad (*load)(World&, const std::string&);
    bool notes; // the play screen's two notes about e-mail
};

class ShadowLoadScreen : public Form {
    Q_OBJECT
  public:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  protected:
    ShadowLoadScreen(World& world, Screens& screens, const ShadowScreenKind& kind);

  private:
    void lblLoad_Click();
    void lblLoadSaved_Click();
    void lblSavePath_Click();
    void cmdOK_Click();
    void cmdBack_Click();
    void cmdAbort_Click();

    // The kind's saved path (file-system text).
    std::string SavedPath() const;
    void MarkReadComplete();
    // Shows the saved path on "Read from Saved Location" and lets it load, while that file exists.
    void OfferSavedPath();

    World& world_;
    Screens& screens_;
    const ShadowScreenKind& kind_;
    bool UseSavedPath = false;
    CommonDialog CommonDialog1;

    ClickLabel* lblLoad;
    ClickLabel* lblLoadSaved;
    ClickLabel* lblSavePath;
    QLineEdit* txtOpponent;
    QPushButton* cmdOK;
    QPushButton* cmdBack;
    QPushButton* cmdAbort;
};

} // namespace mk
