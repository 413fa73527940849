#pragma once
// Message boxes and the beep, routed through one replaceable handler: Qt's message box in the game
// (installed by main), a recorder with scripted answers in the tests. Texts are code-page bytes, as
// everywhere in the core.

#include <string>

namespace mk {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgAnswer { OK, Cancel, Yes, No };

// The title a message box carries when its caller gives none.
inline const std::string DefaultMessageTitle = "MirraboKelvaro";

class MessageHandler {
  public:
    virtual ~MessageHandler() = default;
    virtual MsgAnswer show(const std::string& text, const std::string& title, MsgIcon icon,
                           MsgButtons buttons) = 0;
    virtual void beep() = 0;
};

MsgAnswer MsgBox(const std::string& text, const std::string& title = DefaultMessageTitle,
                 MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::OK);
void Beep();

// Installs a handler and returns the one it replaces; nullptr restores the fallback, which writes the
// message to the standard error stream and takes its first button.
MessageHandler* SetMessageHandler(MessageHandler* handler);

} // namespace mk
