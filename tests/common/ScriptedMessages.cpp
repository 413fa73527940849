/*
 * Each shown box is logged, a pending one-shot callback runs, and the answer comes from the
 * scripted queue or, when that is empty, from a default chosen by the buttons; Messages() hands
 * out one recorder shared by the whole run.
 */
#include "common/ScriptedMessages.h"

#include <utility>

namespace mk::test {

MsgAnswer ScriptedMessages::show(const std::string& text, const std::string& title, MsgIcon icon,
                                 MsgButtons buttons) {
    shown.push_back({text, title, icon, buttons});
    if (onNextShow)
        std::exchange(onNextShow, nullptr)();
    if (!answers.empty()) {
        MsgAnswer next = answers.front();
        answers.pop_front();
        return next;
    }
    // With no scripted answer, Yes/No and Yes/No/Cancel boxes get Yes and any other box gets OK.
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes
                                                                              : MsgAnswer::OK;
}

void ScriptedMessages::clear() {
    shown.clear();
    answers.clear();
    onNextShow = nullptr;
    beeps = 0;
}

std::vector<std::string> ScriptedMessages::texts() const {
    std::vector<std::string> result;
    for (const auto& message : shown)
        result.push_back(message.text);
    return result;
}

ScriptedMessages& Messages() {
    static ScriptedMessages recorder;
    return recorder;
}

} // namespace mk::test
