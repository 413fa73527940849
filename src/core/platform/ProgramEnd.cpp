#include "core/platform/ProgramEnd.h"

#include <cstdio>
#include <cstdlib>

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

void StopProgramUnattended(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    endHandler()(1);
    throw ProgramStopped{message};
}

} // namespace mk
