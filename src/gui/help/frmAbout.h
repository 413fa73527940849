#pragma once
// The about box: the program's name and version, a few lines about the project, and a link that opens
// the project's web page in the desktop's default browser.

#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/Form.h"

namespace mk {

class Screens;
struct World;

// The project's web page, where updates and new versions are offered.
inline constexpr const char* ProjectWebPage = "https://mirrabokelvaro.example.org/";

class frmAbout : public Form {
    Q_OBJECT
  public:
    frmAbout(World& world, Screens& screens);

  private:
    void lblWebsite_Click();

    ClickLabel* lblWebsite;
};

} // namespace mk
