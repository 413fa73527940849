#pragma once
// The help screen: one read-only, scrollable text of the help sections that the key in CurrentForm
// selects. The user can resize it; the text box follows the window, which never gets smaller than
// 2000 twips either way.

#include <QMenu>
#include <QPlainTextEdit>

#include "gui/widgets/Form.h"

namespace mk {

class Screens;
struct World;

class frmCommonText : public Form {
    Q_OBJECT
  public:
    frmCommonText(World& world, Screens& screens);

    void Form_Load() override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Form_Resize();

    World& world_;
    QPlainTextEdit* txtMessage;
    QMenu* mnuFile; // the resize rule leaves room for the menu bar while this menu shows
};

// The size the load gives the window, in twips.
constexpr int HelpWindowWidth = 10770;
constexpr int HelpWindowHeight = 8145;
// The least width and height of the window, in twips.
constexpr int HelpWindowLeast = 2000;

} // namespace mk
