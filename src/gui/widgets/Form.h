#pragma once
// The base of every screen. A screen is created at its first use, runs its load once right after
// (through the screen hub), and is destroyed when it unloads. The user's close and the program's
// Unload() both pass through Form_Unload, which may cancel. A screen closes by its close box or its own
// buttons, never by Escape.

#include <QDialog>

namespace mk {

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

  signals:
    void unloaded();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape, which a dialog takes for a close: a stray key must not close a screen (with a grid's edits
    // unsaved, say).
    void reject() override {}

  private:
    int mousePointer_ = 0;
    bool unloaded_ = false;
};

constexpr int PointerNormal = 0;
constexpr int PointerHourglass = 11;

} // namespace mk
