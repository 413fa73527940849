#include "core/platform/ProgramEnd.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace mk {
namespace {

EndHandler& endHandler() {
    static EndHandler handler = [](int exitCode) { std::exit(exitCode); };
    return handler;
}

std::optional<std::string>& stopMessage() {
    static std::optional<std::string> message;
    return message;
}

// Never destroyed: exit destroys what was built after its handler's registration before it runs the
// handler, and the slot is first built after that registration.
std::function<void()>& foreignExitSave() {
    static auto* const save = new std::function<void()>();
    return *save;
}

// Whatever the save meets, exit goes on: nothing may be thrown out of it.
void RunForeignExitSave() {
    std::function<void()> save = std::move(foreignExitSave());
    foreignExitSave() = nullptr;
    if (!save)
        return;
    try {
        save();
    } catch (...) {
    }
}

// The program's own end has begun: whatever exit() follows is the program's.
void OwnEndBegins() {
    foreignExitSave() = nullptr;
}

[[noreturn]] void Stop(const std::string& message) {
    OwnEndBegins();
    endHandler()(1);
    throw ProgramStopped{message};
}

} // namespace

EndHandler SetEndHandler(EndHandler handler) {
    EndHandler previous = endHandler();
    endHandler() = handler ? std::move(handler) : [](int exitCode) { std::exit(exitCode); };
    return previous;
}

void EndProgram() {
    OwnEndBegins();
    endHandler()(0);
    throw ProgramEnded{};
}

void StopProgram(const std::string& message, const std::string& title, MsgIcon icon) {
    ShowStopMessage(message, title, icon);
    Stop(message);
}

void ShowStopMessage(const std::string& message, const std::string& title, MsgIcon icon) {
    // A display lost under the message ends the program as its OK would, with nothing saved.
    OwnEndBegins();
    stopMessage() = message;
    MsgBox(message, title, icon);
    stopMessage().reset();
}

bool StopUnderWay() {
    return stopMessage().has_value();
}

void FinishStop() {
    Stop(stopMessage().value_or(std::string()));
}

void StopProgramUnattended(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    Stop(message);
}

void SetForeignExitSave(std::function<void()> save) {
    static const bool registered = std::atexit(RunForeignExitSave) == 0;
    if (registered)
        foreignExitSave() = std::move(save);
}

} // namespace mk
