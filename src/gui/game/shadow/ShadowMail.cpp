#include "gui/game/shadow/ShadowMail.h"

#include "gui/widgets/Form.h"

namespace mk {
namespace {

// The board takes no input and shows the hourglass while the mail is handed over, and is itself
// again afterwards however the send ends.
class BoardWaits {
  public:
    explicit BoardWaits(Form& board) : board_(board) {
        board_.SetMousePointer(PointerHourglass);
        board_.setEnabled(false);
    }
    ~BoardWaits() {
        board_.setEnabled(true);
        board_.SetMousePointer(PointerNormal);
    }
    BoardWaits(const BoardWaits&) = delete;
    BoardWaits& operator=(const BoardWaits&) = delete;

  private:
    Form& board_;
};

} // namespace

ShadowMailResult EmailShadowGame(World& world, Form& board) {
    const BoardWaits waits(board);
    return SendShadowGame(world);
}

ShadowMailResult EmailShadowResults(World& world, Form& board) {
    const BoardWaits waits(board);
    return SendShadowResults(world);
}

} // namespace mk
