#pragma once
// An option button whose Click event comes as the screens expect it: when the button becomes
// selected, whether by the user or by code, and again when the user clicks it while it is selected.
// Selecting from code a button that is already selected raises nothing.

#include <QRadioButton>

namespace mk {

class OptionButton : public QRadioButton {
    Q_OBJECT
  public:
    OptionButton(QWidget* parent, const QString& name, const QString& caption = {});

  signals:
    void Click();

  protected:
    void nextCheckState() override;

  private:
    bool selectedByClick_ = false;
};

} // namespace mk
