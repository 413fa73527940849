/*
 * Places the panel over its board rectangle; Inside shifts board twips by that rectangle's left
 * and top, keeping the size.
 */
#include "gui/game/BoardPanel.h"

namespace mk {

BoardPanel::BoardPanel(QWidget* board, const QString& name, Twips area) : QWidget(board), area_(area) {
    setObjectName(name);
    PlaceTwips(this, area);
}

Twips BoardPanel::Inside(Twips onBoard) const {
    return {onBoard.left - area_.left, onBoard.top - area_.top, onBoard.width, onBoard.height};
}

} // namespace mk
