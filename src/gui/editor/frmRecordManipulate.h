#pragma once
// The record editor, a test screen over the data formats: one record table at a time in a grid, one
// row per record and one column per field. Cells are overwritten one at a time, rows removed, a table
// emptied; the grid is a working copy that reaches the table in memory and its data file only when it
// is saved. Opening and closing it leave CurrentForm as it was; its close refreshes the main menu.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "core/editor/EditorEdits.h"
#include "gui/editor/GridCells.h"
#include "gui/editor/TextWidths.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Form.h"

namespace mk {

class Screens;
struct World;

class frmRecordManipulate : public Form {
    Q_OBJECT
  public:
    frmRecordManipulate(World& world, Screens& screens);

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  private:
    void BuildTop();
    void BuildEditLines();
    void BuildWarnings();

    void cboRecord_Change();
    void cboRecord_Click();
    void msfData_SelectionEvent();
    void cmdSaveRecord_Click();
    void cmdDelete_Click();
    void cmdDeleteAll_Click();
    void cmdSave_Click();
    // Each column at least 100 twips wider than its widest text, never narrower than before.
    void SetColumnWidths(const GridRows& rows);

    World& world_;
    Screens& screens_;
    RecordKind kind_ = RecordKind::None; // the type the grid is laid out for
    std::optional<CellPos> shownCell_;   // the field txtEdit shows; none right after a layout

    QLabel* lblFile;
    QLabel* Label1;
    QComboBox* cboRecord;
    QLabel* Label5;
    FlexGrid* msfData;
    QLabel* Label2;
    QLineEdit* txtRecord;
    QLabel* lblEdit;
    QLineEdit* txtEdit;
    QPushButton* cmdSaveRecord;
    QLabel* Label7;
    QLineEdit* txtRecords;
    QLabel* Label10;
    QLineEdit* txtRecordType;
    QPushButton* cmdDeleteAll;
    QPushButton* cmdDelete;
    QPushButton* cmdSave;
    QLabel* Label4;
    QLabel* Label6;

    GridCells cells_;
    TextWidths widths_;
};

} // namespace mk
