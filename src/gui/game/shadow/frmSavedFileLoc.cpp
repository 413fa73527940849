/*
 * Keeps one saved path per received shadow file kind. Ask points the screen at a kind and shows it
 * modally, with that kind's stored path in the box. "Open" fills the box from the open-file
 * dialog, and "Save" writes it back to the vitals record and closes. A close without "Save" leaves
 * the stored path unchanged.
 */
#include "gui/game/shadow/frmSavedFileLoc.h"

#include "core/platform/Files.h"
#include "core/records/World.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Screens.h"
#include "gui/widgets/TypedText.h"

namespace mk {

frmSavedFileLoc::frmSavedFileLoc(World& world, Screens&)
    : Form("frmSavedFileLoc", "File Location", 6000, 1800), world_(world) {
    CommonDialog1.owner = this;
    // The kind's name follows the caption's blank, and ends where the path box ends.
    NewLabel(this, "Label1", "Current Saved Location for ", {240, 240, 2490, 285});
    lblFileType = NewLabel(this, "lblFileType", {}, {2730, 240, 3030, 285});
    txtFilePath = NewTextBox(this, "txtFilePath", {240, 660, 5520, 315});
    cmdOpen = NewButton(this, "cmdOpen", "Open", {240, 1140, 1200, 435});
    cmdSave = NewButton(this, "cmdSave", "Save", {1560, 1140, 1200, 435});
    // The screen serves Results until Ask names a kind.
    ServeKind(ShadowFileKind::Results);

    connect(cmdOpen, &QPushButton::clicked, this, [this] { WithErrorStop([this] { cmdOpen_Click(); }); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { WithErrorStop([this] { cmdSave_Click(); }); });
}

void frmSavedFileLoc::Ask(Screens& screens, ShadowFileKind kind) {
    // ServeKind runs before the modal show, so the screen comes up with the kind's label and path.
    screens.get<frmSavedFileLoc>().ServeKind(kind);
    screens.showModal<frmSavedFileLoc>();
}

void frmSavedFileLoc::ServeKind(ShadowFileKind kind) {
    kind_ = kind;
    // Any kind other than Opponent is labelled as result files.
    lblFileType->setText(kind == ShadowFileKind::Opponent ? "Shadow Opponent/Play Files:"
                                                          : "Shadow Complete/Result Files:");
    txtFilePath->setText(ToPath(world_.store.Vitals[SavedPathField(kind)]));
}

void frmSavedFileLoc::cmdOpen_Click() {
    const std::string& saved = world_.store.Vitals[SavedPathField(kind_)];
    // The dialog starts at the saved file when it exists, otherwise at the kind's proposed file
    // name.
    const std::string preset = FileExists(saved) ? saved : ProposedFileName(kind_);
    // A cancelled or failed dialog leaves the box as it was.
    const std::string chosen = PickFileToOpen(CommonDialog1, ShadowFileFilter, preset);
    if (!chosen.empty())
        txtFilePath->setText(ToPath(chosen));
}

void frmSavedFileLoc::cmdSave_Click() {
    // The path goes into the vitals file, a line of ";"-separated fields.
    if (!StorableText(txtFilePath->text())) {
        RefuseEntry(UnstorableTextMessage, txtFilePath);
        return;
    }
    // The path is stored without checking that the file exists; the load screens offer it only
    // while the file exists.
    world_.store.Vitals[SavedPathField(kind_)] = FromPath(txtFilePath->text());
    Unload();
}

} // namespace mk
