#include "gui/editor/frmRecordManipulate.h"

#include <algorithm>
#include <cmath>

#include "core/editor/EditorSave.h"
#include "core/platform/CodePage.h"
#include "core/platform/Messages.h"
#include "core/platform/ProgramEnd.h"
#include "core/records/World.h"
#include "core/util/Text.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/PathCaption.h"
#include "gui/widgets/Screens.h"
#include "gui/widgets/TypedText.h"

namespace mk {
namespace {

constexpr unsigned int WarningRed = 0x0000FF;
const QString TestOnly = "THIS SCREEN IS FOR TEST PURPOSES ONLY!!!";
// Column 0 starts this narrow; every column ends at least this much wider than its widest text.
constexpr int NumberColumnWidth = 100;
constexpr int TextMargin = 100;

int WholePixels(double twips) {
    return static_cast<int>(std::ceil(twips / TwipsPerPixel)) * TwipsPerPixel;
}

QLabel* Warning(QWidget* parent, const QString& name, const QString& caption, Twips at, bool bold) {
    QLabel* label =
        NewLabel(parent, name, caption, at, {.align = Qt::AlignCenter, .bold = bold, .wordWrap = true});
    SetForeColor(label, WarningRed);
    return label;
}

FlexGrid* NewGrid(QWidget* parent) {
    auto* grid = new FlexGrid(parent, "msfData");
    // Drawn without kerning or shaping, each text is as wide as its characters added up: the widths of
    // a whole table are found without measuring every cell.
    grid->setFont(UnshapedFont(parent->font()));
    PlaceTwips(grid, 120, 900, 12660, 4200);
    return grid;
}

} // namespace

frmRecordManipulate::frmRecordManipulate(World& world, Screens& screens)
    : Form("frmRecordManipulate", " Data Format View - FOR TEST PURPOSES ONLY", 12900, 7800), world_(world),
      screens_(screens), msfData(NewGrid(this)), cells_(*msfData), widths_(msfData->font()) {
    BuildTop();
    BuildEditLines();
    BuildWarnings();
    connect(msfData, &FlexGrid::SelectionEvent, this,
            [this] { WithErrorStop([this] { msfData_SelectionEvent(); }); });
}

void frmRecordManipulate::BuildTop() {
    lblFile = NewLabel(this, "lblFile", "File:", {120, 120, 6900, 285}, {.bold = true});
    SetForeColor(lblFile, WarningRed);
    Label1 = NewLabel(this, "Label1", "Record Type", {120, 480, 1200, 285});
    cboRecord = new QComboBox(this);
    cboRecord->setObjectName("cboRecord");
    PlaceTwips(cboRecord, 1380, 450, 3000, 330);
    // A typed text is a type's name or none: nothing completes it, and Enter adds no item.
    cboRecord->setEditable(true);
    cboRecord->setCompleter(nullptr);
    cboRecord->setInsertPolicy(QComboBox::NoInsert);
    connect(cboRecord, &QComboBox::editTextChanged, this,
            [this] { WithErrorStop([this] { cboRecord_Change(); }); });
    connect(cboRecord, &QComboBox::activated, this, [this] { WithErrorStop([this] { cboRecord_Click(); }); });
}

void frmRecordManipulate::BuildEditLines() {
    Label2 = NewLabel(this, "Label2", "Record", {120, 5280, 720, 285});
    txtRecord = NewTextBox(this, "txtRecord", {840, 5250, 900, 315});
    lblEdit =
        NewLabel(this, "lblEdit", {}, {1860, 5280, 2400, 285}, {.align = Qt::AlignRight | Qt::AlignVCenter});
    txtEdit = NewTextBox(this, "txtEdit", {4380, 5250, 4200, 315});
    cmdSaveRecord = NewButton(this, "cmdSaveRecord", "Save To Grid", {8700, 5220, 1800, 375});
    // The caption whole, beside a box that still holds any count.
    Label7 = NewLabel(this, "Label7", "Number of Records", {120, 5760, 1740, 285});
    txtRecords = NewTextBox(this, "txtRecords", {1860, 5730, 780, 315});
    Label10 = NewLabel(this, "Label10", "Rec Types", {2760, 5760, 900, 285});
    txtRecordType = NewTextBox(this, "txtRecordType", {3660, 5730, 720, 315});
    cmdDeleteAll = NewButton(this, "cmdDeleteAll", "Delete All Records", {4560, 5700, 2040, 375});
    cmdDelete = NewButton(this, "cmdDelete", "Delete Record", {6720, 5700, 1860, 375});
    cmdSave = NewButton(this, "cmdSave", "   SAVE   RECORD", {10620, 5220, 2160, 855});
    connect(cmdSaveRecord, &QPushButton::clicked, this,
            [this] { WithErrorStop([this] { cmdSaveRecord_Click(); }); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { WithErrorStop([this] { cmdDelete_Click(); }); });
    connect(cmdDeleteAll, &QPushButton::clicked, this,
            [this] { WithErrorStop([this] { cmdDeleteAll_Click(); }); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { WithErrorStop([this] { cmdSave_Click(); }); });
}

void frmRecordManipulate::BuildWarnings() {
    Label5 = Warning(this, "Label5", TestOnly, {7200, 120, 5580, 600}, true);
    Label4 = Warning(this, "Label4", TestOnly, {120, 6360, 3480, 1200}, true);
    Label6 =
        Warning(this, "Label6",
                "Please note, the application is not errorproofed for this type of user intervention. "
                "This model is for test purposes only. It is recommended to save original files before "
                "they are tampered with. Editing data could contaminate data and destroy information. Be "
                "sure you know what you are doing.",
                {3720, 6360, 9060, 1200}, false);
}

// ---- Loading and closing -------------------------------------------------------------------------

void frmRecordManipulate::Form_Load() {
    for (const std::string& item : RecordTypeItems)
        cboRecord->addItem(ToQt(item));
    cboRecord->setEditText(ToQt(RecordTypeItems.front()));
    ShowPath(*lblFile, "File: ", world_.store.InstallFolder);
}

void frmRecordManipulate::Form_Unload(bool&) {
    screens_.RefreshMainMenu();
}

// ---- Layout --------------------------------------------------------------------------------------

void frmRecordManipulate::cboRecord_Change() {
    txtEdit->clear();
    lblEdit->clear();
    txtRecord->clear();
    shownCell_.reset();
    kind_ = KindNamed(FromQt(cboRecord->currentText()).value_or(std::string()));
    GridRows rows = LayoutRows(kind_, world_.store);
    if (rows.empty()) {
        // No type: no rows and no columns, and the counters keep what they showed.
        msfData->Fill(0, {});
        return;
    }
    const int cols = rows.front().size();
    const std::vector<double> widest = widths_.WidestPerColumn(rows, cols);
    msfData->Fill(cols, std::move(rows));
    msfData->SetColWidth(0, NumberColumnWidth);
    // The margin, or what the cell takes around its text where that is more, so that the widest text (a
    // player's name among them) is drawn whole, not cut short with an ellipsis.
    const int room = std::max(TextMargin, msfData->TextPaddingTwips());
    for (int col = 0; col < cols; ++col) {
        const int width = WholePixels(widest[static_cast<std::size_t>(col)] + room);
        if (width > msfData->ColWidth(col))
            msfData->SetColWidth(col, width);
    }
    txtRecordType->setText(ToQt(RecordTypesCounter(cells_)));
    txtRecords->setText(ToQt(RecordsCounter(cells_)));
}

void frmRecordManipulate::cboRecord_Click() {
    cboRecord_Change();
}

// ---- The grid and its buttons --------------------------------------------------------------------

void frmRecordManipulate::msfData_SelectionEvent() {
    const SelectionShown shown = ShowSelection(cells_, msfData->RowSel(), msfData->ColSel());
    if (shown.record)
        txtRecord->setText(ToQt(*shown.record));
    if (shown.cell) {
        shownCell_ = shown.cell;
        lblEdit->setText(ToQt(shown.label));
        txtEdit->setText(ToQt(shown.value));
    }
    if (IsBlank(FromQt(txtEdit->text()).value_or("?")))
        return;
    txtEdit->setFocus();
    txtEdit->setSelection(0, static_cast<int>(txtEdit->text().size()));
}

void frmRecordManipulate::cmdSaveRecord_Click() {
    if (WriteShownCell(cells_, shownCell_, FromQt(txtEdit->text())) == CellWrite::Refused)
        RefuseEntry(UnstorableTextMessage, txtEdit);
}

void frmRecordManipulate::cmdDelete_Click() {
    // What the selection shows afterwards is what now stands there, so that "Save To Grid" never writes
    // a removed record's value into the row that took its place.
    if (RemoveRecordRow(kind_, cells_, msfData->Row()) != RowRemoval::None)
        msfData_SelectionEvent();
}

void frmRecordManipulate::cmdDeleteAll_Click() {
    msfData->Clear();
    msfData->SetRows(2);
    DeleteAllRecords(kind_, world_.store);
    cboRecord->clear();
    Form_Load();
}

void frmRecordManipulate::cmdSave_Click() {
    const EditorSave saved = SaveGrid(kind_, cells_, world_.store, world_.GameProgress);
    if (saved.outcome == EditorSave::Outcome::NoType) {
        MsgBox("A save did not occur!", "Did Not Save!", MsgIcon::Critical);
        return;
    }
    // The grid is in the table either way.
    if (saved.count)
        txtRecord->setText(QString::number(*saved.count));
    if (saved.outcome == EditorSave::Outcome::Failed) {
        // The file is as it was, the grid and the tables are whole in memory: the editor stays open, so
        // that the player can make room and save again instead of losing his edits.
        MsgBox(saved.failure, "Error!", MsgIcon::Critical);
        return;
    }
    MsgBox("Record Saved!", "Saved!", MsgIcon::Critical);
}

} // namespace mk
