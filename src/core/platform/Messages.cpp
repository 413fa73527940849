#include "core/platform/Messages.h"

#include <cstdio>

namespace mk {
namespace {

// Until the program installs its message boxes (and in tools without a screen), a message goes to
// the standard error stream and takes the first of its buttons.
class StreamMessageHandler : public MessageHandler {
  public:
    MsgAnswer show(const std::string& text, const std::string& title, MsgIcon, MsgButtons buttons) override {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes
                                                                                  : MsgAnswer::OK;
    }
    void beep() override {}
};

StreamMessageHandler streamHandler;
MessageHandler* current = &streamHandler;

} // namespace

MsgAnswer MsgBox(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons) {
    return current->show(text, title, icon, buttons);
}

void Beep() {
    current->beep();
}

MessageHandler* SetMessageHandler(MessageHandler* handler) {
    MessageHandler* previous = current;
    current = handler ? handler : &streamHandler;
    return previous;
}

} // namespace mk
