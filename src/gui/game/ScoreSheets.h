#pragma once
// The two score sheets, the upper (the faces) and the lower, with the chosen line and Cash Out above
// them. They show the seats' columns and report the lines the player selects and his cash-out; the
// board decides what a selection means.

#include <QLabel>
#include <QPushButton>
#include <string>

#include "core/game/ScoreSheet.h"
#include "gui/game/BoardPanel.h"
#include "gui/widgets/FlexGrid.h"

namespace mk {

class ScoreSheets : public BoardPanel {
    Q_OBJECT
  public:
    explicit ScoreSheets(QWidget* board);

    // The headings and widths of both sheets: seats across, the lines down.
    void LayOut();
    void DrawColumn(int column, const SheetColumn& shown);
    void SelectColumn(int seat);

    // The selection-end row of a sheet, and moving it.
    int RowSel(Sheet sheet) const;
    void SetRowSel(Sheet sheet, int row);

    // Cash Out while it may be pressed, and the chosen line.
    void ShowTurn(bool cashOutOpen, const std::string& choice);
    void ShowChoice(const std::string& choice);

  signals:
    void lineSelected(mk::Sheet sheet);
    void cashOutClicked();

  private:
    FlexGrid& Of(Sheet sheet) const { return sheet == Sheet::Upper ? *msfNumbers : *msfBlackjack; }

    QLabel* lblChoice = nullptr;
    QPushButton* cmdCashOut = nullptr;
    FlexGrid* msfNumbers = nullptr;
    FlexGrid* msfBlackjack = nullptr;
};

} // namespace mk
