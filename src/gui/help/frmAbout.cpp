#include "gui/help/frmAbout.h"

#include "gui/widgets/Controls.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/OpenUrl.h"

namespace mk {
namespace {

constexpr double AboutFontPointSize = 8.25;

struct Line {
    const char* name;
    const char* caption;
    Twips at;
};
// Between the title and the note on the links: who made the program, with what, and where its source is.
const Line ProjectLines[] = {
    {"Label2", "Made by the MirraboKelvaro project.", {240, 1800, 4200, 255}},
    {"Label3", "Written in C++20 with Qt 6 for Linux.", {240, 2160, 4200, 255}},
    {"Label4", "The game is built from its source code, which comes with it.", {240, 2520, 4200, 615}},
};

} // namespace

// Wide enough for its title in the title bar; the captions keep their places.
frmAbout::frmAbout(World&, Screens&) : Form("frmAbout", "About MirraboKelvaro 2002 VX Version", 5730, 4725) {
    QFont font = this->font();
    font.setPointSizeF(AboutFontPointSize);
    setFont(font);

    QLabel* title = NewLabel(this, "Label1", "MirraboKelvaro 2002", {240, 240, 3735, 375},
                             {.pointSize = 12, .bold = true});
    QFont titleFont = title->font();
    titleFont.setUnderline(true);
    title->setFont(titleFont);
    NewLabel(this, "Label8", "Version 1.0.0", {1560, 1440, 1335, 255});
    for (const Line& line : ProjectLines)
        NewLabel(this, line.name, line.caption, line.at, {.wordWrap = true});
    NewLabel(this, "Label6",
             "Some labels were made to resemble hyperlinks to duplicate internet functionality.",
             {240, 3360, 4095, 615}, {.align = Qt::AlignLeft | Qt::AlignTop, .wordWrap = true});
    NewLabel(this, "Label9", "For updates and new version please visit ", {240, 4080, 4095, 255});
    lblWebsite = NewLinkLabel(this, "lblWebsite", "MirraboKelvaro website.", {240, 4320, 2535, 255});
    connect(lblWebsite, &ClickLabel::clicked, this,
            [this] { WithErrorStop([this] { lblWebsite_Click(); }); });
}

void frmAbout::lblWebsite_Click() {
    OpenURL(ProjectWebPage);
}

} // namespace mk
