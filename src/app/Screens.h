#pragma once
// The screen hub: every screen is a single instance, created at its first use (its load runs then)
// and destroyed when it unloads. Screens reach each other through the hub and share the World.

#include <QObject>
#include <map>
#include <typeindex>

#include "records/World.h"
#include "ui/Form.h"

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

  private:
    void forget(std::type_index key, Form* form);

    World& world_;
    std::map<std::type_index, Form*> forms_;
};

} // namespace mk
