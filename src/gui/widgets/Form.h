#pragma once
// The base of every screen. A screen is created at its first use, runs its load once right after
// (through the screen hub), and is destroyed when it unloads. The user's close and the program's
// Unload() both pass through Form_Unload, which may cancel. A screen closes by its close box or its own
// buttons, never by Escape. A run-time error never crosses the event loop: every handler of a screen
// runs through one of the screen's two error ends below.

#include <QDialog>
#include <utility>

#include "core/platform/ProgramEnd.h"
#include "core/platform/RunTimeError.h"

namespace mk {

class Screens;

class Form : public QDialog {
    Q_OBJECT
  public:
    // A screen with its object name, its title and its fixed size in twips, in the screens' font.
    Form(const QString& name, const QString& caption, int width, int height);

    // The screen's load event: runs once, right after the screen comes into being.
    virtual void Form_Load() {}
    // The screen's unload event: set cancel to keep the screen open.
    virtual void Form_Unload(bool& cancel) { (void)cancel; }

    // Unloads the screen (as the close box does, but from code).
    void Unload() { close(); }

    // The screen's own pointer state: 0 normal, 11 hourglass. Code reads it (the menu's hover).
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int pointer);

    bool IsUnloaded() const { return unloaded_; }

    // Runs a handler that has the screen's error exit: a run-time error in it shows the saving screen
    // in its error mode (which saves every file and ends the program) and unloads this screen. False
    // when the exit was taken, so that the caller goes no further. Public, so that the panels a screen
    // places take their screen's exit.
    template <class Handler> bool WithErrorExit(Handler&& handler);
    // Runs a handler that has no error trap of its own: a run-time error in it shows the run time's
    // message and stops the program unsaved. Needs no screen, so that panels and links use it too.
    template <class Handler> static void WithErrorStop(Handler&& handler);

  signals:
    void unloaded();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape, which a dialog takes for a close: a stray key must not close a screen (with a grid's edits
    // unsaved, say).
    void reject() override {}

    // The screen's own step just before its error exit; false when the exit is not to be taken. The
    // plain screen has none and always takes it.
    virtual bool PrepareErrorExit() { return true; }

  private:
    friend class Screens; // hands the screen its hub when it makes it

    void ShutdownAfterError();

    Screens* hub_ = nullptr;
    int mousePointer_ = 0;
    bool unloaded_ = false;
};

template <class Handler> bool Form::WithErrorExit(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const RunTimeError&) {
        ShutdownAfterError();
        return false;
    }
}

template <class Handler> void Form::WithErrorStop(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const RunTimeError& error) {
        StopProgram(std::string("Run-time error: ") + error.what(), DefaultMessageTitle);
    }
}

constexpr int PointerNormal = 0;
constexpr int PointerHourglass = 11;

} // namespace mk
