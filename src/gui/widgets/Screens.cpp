/*
 * Keeps the hub's map of live screens and hands the app's destinations their calls, setting
 * World's CurrentForm first.
 */
#include "gui/widgets/Screens.h"

#include "core/records/Words.h"

namespace mk {

Screens::~Screens() {
    // The map is moved out first, so a forget reached while forms are deleted finds forms_ empty
    // instead of erasing from the map being walked.
    auto forms = std::move(forms_);
    for (auto& [key, form] : forms)
        delete form;
}

void Screens::forget(std::type_index key, Form* form) {
    auto it = forms_.find(key);
    if (it != forms_.end() && it->second == form)
        forms_.erase(it);
    form->deleteLater();
}

void Screens::ShowMainMenu(bool refresh) {
    world_.CurrentForm = ScreenKey::Main;
    destinations_.showMainMenu();
    if (refresh)
        destinations_.refreshMainMenu();
}

void Screens::RefreshMainMenu() {
    destinations_.refreshMainMenu();
}

void Screens::ShowErrorSave() {
    world_.CurrentForm = ScreenKey::ShutdownError;
    destinations_.showErrorSave();
}

void ShutdownAfterError(Screens& screens, Form& screen) {
    screens.ShowErrorSave();
    screen.Unload();
}

} // namespace mk
