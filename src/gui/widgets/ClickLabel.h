#pragma once
// A label that reports clicks, double-clicks and the mouse moving over it, as the screens' clickable
// labels and pictures need. Disabled, it is drawn gray as any disabled label, whatever its colour.

#include <QLabel>

namespace mk {

class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickLabel(QWidget* parent, const QString& name, const QString& caption = {});

  signals:
    void clicked();
    void doubleClicked();
    void mouseMoved();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void changeEvent(QEvent* event) override;
};

} // namespace mk
