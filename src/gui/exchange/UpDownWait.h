#pragma once
// The exchange screen's long work (a save, a load, a commit): the hourglass over the disabled screen,
// and the two wait labels, the second of which carries the progress captions.

#include <QLabel>
#include <QWidget>
#include <array>

#include "core/exchange/ExchangeProgress.h"
#include "gui/widgets/Form.h"

namespace mk {

class UpDownWait : public QWidget {
    Q_OBJECT
  public:
    explicit UpDownWait(Form& screen);

    // The hourglass, the screen repainted and then closed to input.
    void Start();
    // The screen open to input again, the wait labels hidden, the normal pointer.
    void End();
    void ShowLabels();
    void HideLabels();
    ExchangeProgress Progress();

    // The screen itself, for work that sets its pointer and input in an order of its own.
    Form& Screen() const { return screen_; }

  private:
    Form& screen_;
    std::array<QLabel*, 2> lblSaveDisplay{};
};

} // namespace mk
