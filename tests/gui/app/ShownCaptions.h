#pragma once
// Records the captions a label actually shows: the text it holds each time it is painted, without
// repeats. A caption set without a repaint while the work goes on is never seen, and is not recorded.
// A test may act at a caption, in the middle of the work that shows it.

#include <QEvent>
#include <QLabel>
#include <QObject>
#include <functional>
#include <string>
#include <vector>

namespace mk::test {

class ShownCaptions : public QObject {
  public:
    explicit ShownCaptions(QLabel* label) : label_(label) { label->installEventFilter(this); }

    std::vector<std::string> shown;
    std::function<void(const std::string&)> onShown; // called with each caption recorded

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == label_ && event->type() == QEvent::Paint) {
            const std::string text = label_->text().toStdString();
            if (shown.empty() || shown.back() != text) {
                shown.push_back(text);
                if (onShown)
                    onShown(text);
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QLabel* label_;
};

} // namespace mk::test
