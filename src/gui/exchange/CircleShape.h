#pragma once
// A shape control drawn as a circle filled solid with one colour, the size of the largest circle its
// place holds. It takes no mouse: a label laid over it gets the clicks.

#include <QWidget>

namespace mk {

class CircleShape : public QWidget {
    Q_OBJECT
  public:
    CircleShape(QWidget* parent, const QString& name);

    // The fill colour as a colour value &HBBGGRR.
    unsigned int FillColor() const { return fillColor_; }
    void SetFillColor(unsigned int value);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    unsigned int fillColor_ = 0;
};

} // namespace mk
