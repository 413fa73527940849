#pragma once
// The screen hub: every screen is a single instance, created at its first use (its load runs then)
// and destroyed when it unloads. Screens reach each other through the hub and share the World. The
// app registers the two places any screen may lead to, the main menu and the saving screen's error
// mode, so that no screen of a subsystem depends on the app's screens.

#include <QObject>
#include <functional>
#include <map>
#include <typeindex>

#include "core/records/World.h"
#include "gui/widgets/Form.h"

namespace mk {

class Screens {
  public:
    explicit Screens(World& world) : world_(world) {}
    ~Screens();
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    World& world() { return world_; }

    // The screen, created (and loaded) when it does not exist yet.
    template <class F> F& get() {
        if (F* existing = find<F>())
            return *existing;
        auto* form = new F(world_, *this);
        const std::type_index key(typeid(F));
        forms_[key] = form;
        form->hub_ = this;
        QObject::connect(form, &Form::unloaded, form, [this, key, form] { forget(key, form); });
        form->Form_Load();
        return *form;
    }

    // The screen when it exists and has not been unloaded, else nullptr.
    template <class F> F* find() {
        auto it = forms_.find(std::type_index(typeid(F)));
        return it == forms_.end() ? nullptr : static_cast<F*>(it->second);
    }

    // Shows the screen without waiting.
    template <class F> F& show() {
        F& form = get<F>();
        if (!form.IsUnloaded())
            form.show();
        return form;
    }

    // Shows the screen modally: returns when it has closed.
    template <class F> void showModal() {
        F& form = get<F>();
        if (!form.IsUnloaded())
            form.exec();
    }

    // Where the app's screens are: registered by the app before any screen opens.
    struct Destinations {
        std::function<void()> showMainMenu;    // shows the main menu, made when it does not exist
        std::function<void()> refreshMainMenu; // re-evaluates the menu's options when it exists
        std::function<void()> showErrorSave;   // shows the saving screen in its error mode
    };
    void SetDestinations(Destinations destinations) { destinations_ = std::move(destinations); }

    // CurrentForm "frmMain" and the main menu shown; refreshed too when asked.
    void ShowMainMenu(bool refresh = false);
    // The main menu's options re-evaluated when the menu exists; nothing else changes.
    void RefreshMainMenu();
    // CurrentForm "frmShutdown-Error" and the saving screen shown: it saves everything and ends the
    // program.
    void ShowErrorSave();

  private:
    void forget(std::type_index key, Form* form);

    World& world_;
    Destinations destinations_;
    std::map<std::type_index, Form*> forms_;
};

// The error exit of a screen: the saving screen shown in its error mode, then the screen unloaded.
void ShutdownAfterError(Screens& screens, Form& screen);

} // namespace mk
