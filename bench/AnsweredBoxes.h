#pragma once
// No message box may wait for an answer in a benchmark: while one of these stands, every box is
// answered at once, counted, and its text kept, so a benchmark can tell that its run went astray.

#include <string>

#include "core/platform/Messages.h"

namespace mk::bench {

class AnsweredBoxes : public MessageHandler {
  public:
    AnsweredBoxes() : previous_(SetMessageHandler(this)) {}
    ~AnsweredBoxes() override { SetMessageHandler(previous_); }
    AnsweredBoxes(const AnsweredBoxes&) = delete;
    AnsweredBoxes& operator=(const AnsweredBoxes&) = delete;

    MsgAnswer show(const std::string& text, const std::string&, MsgIcon, MsgButtons) override {
        ++shown;
        last = text;
        return MsgAnswer::OK;
    }
    void beep() override {}

    int shown = 0;
    std::string last;

  private:
    MessageHandler* previous_;
};

} // namespace mk::bench
