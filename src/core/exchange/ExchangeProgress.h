#pragma once
// How the exchange's long steps (save, load, commit) report to the screen's two wait labels: they
// make them visible, and change the progress caption only when its whole percentage grows.

#include <functional>
#include <string>

namespace mk {

struct ExchangeProgress {
    std::function<void()> ShowWaitLabels = [] {};
    std::function<void(const std::string& caption)> ShowCaption = [](const std::string&) {};
};

} // namespace mk
