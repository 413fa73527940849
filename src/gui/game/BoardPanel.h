#pragma once
// A part of the gameboard: a plain widget over its own rectangle of the board, which holds the
// controls of that part. Its controls are given their places on the board, in board twips, so that
// each stands where it stands on the whole board.

#include <QWidget>

#include "gui/widgets/Look.h"

namespace mk {

class BoardPanel : public QWidget {
    Q_OBJECT
  public:
    // area: the panel's rectangle on the board; its left and top are whole pixels (multiples of 15
    // twips), so that a control keeps its pixel place on the board.
    BoardPanel(QWidget* board, const QString& name, Twips area);

  protected:
    // A control's place on the board as its place inside the panel.
    Twips Inside(Twips onBoard) const;

  private:
    Twips area_;
};

} // namespace mk
