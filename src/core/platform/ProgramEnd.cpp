#include "core/platform/ProgramEnd.h"

#include <cstdlib>

#include "core/platform/RunTimeError.h"

namespace mk {
namespace {

EndHandler& endHandler() {
    static EndHandler handler = [](int exitCode) { std::exit(exitCode); };
    return handler;
}

} // namespace

EndHandler SetEndHandler(EndHandler handler) {
    EndHandler previous = endHandler();
    endHandler() = handler ? std::move(handler) : [](int exitCode) { std::exit(exitCode); };
    return previous;
}

void EndProgram() {
    endHandler()(0);
    throw ProgramEnded{};
}

void StopProgram(const std::string& message, const std::string& title, MsgIcon icon) {
    MsgBox(message, title, icon);
    endHandler()(1);
    throw ProgramStopped{message};
}

void Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const RunTimeError& error) {
        StopProgram(std::string("Run-time error: ") + error.what(), DefaultMessageTitle);
    }
}

} // namespace mk
