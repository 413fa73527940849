#pragma once
// Records every message box and beep, and answers question boxes from a script (Yes when the script
// is empty). Installed for the whole test run by the test main.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/platform/Messages.h"

namespace mk::test {

struct ShownMessage {
    std::string text;
    std::string title;
    MsgIcon icon;
    MsgButtons buttons;
};

class ScriptedMessages : public MessageHandler {
  public:
    MsgAnswer show(const std::string& text, const std::string& title, MsgIcon icon,
                   MsgButtons buttons) override;
    void beep() override { ++beeps; }

    void clear();
    // Answers for the next question boxes, in order.
    void answer(MsgAnswer next) { answers.push_back(next); }
    // Runs once when the next box is shown (to act while a box is "open").
    std::function<void()> onNextShow;
    std::vector<ShownMessage> shown;
    std::deque<MsgAnswer> answers;
    int beeps = 0;

    const ShownMessage& last() const { return shown.back(); }
    std::vector<std::string> texts() const;
};

// The recorder the test main installs.
ScriptedMessages& Messages();

} // namespace mk::test
