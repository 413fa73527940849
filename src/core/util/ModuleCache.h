#pragma once
// What a module keeps for itself from one call to the next, held in a struct that others share and
// copy and whose header does not know the kept type. The module makes it at its first use; a copy of
// the holder starts without it, so two copies never share one, and neither needs the other's: the
// module makes it again. Whatever is kept must therefore be a cache that the module can always do
// without.

#include <memory>

namespace mk {

template <class Kept> class ModuleCache {
  public:
    ModuleCache() = default;
    ModuleCache(const ModuleCache&) noexcept {}
    ModuleCache& operator=(const ModuleCache& other) noexcept {
        if (this != &other)
            kept_.reset();
        return *this;
    }
    ModuleCache(ModuleCache&&) noexcept = default;
    ModuleCache& operator=(ModuleCache&&) noexcept = default;
    ~ModuleCache() = default;

    // Only where Kept is a complete type, in the module that keeps it: the kept state, made at the
    // first call.
    Kept& Get() {
        if (!kept_)
            kept_ = Owned(new Kept(), [](Kept* kept) { delete kept; });
        return *kept_;
    }

  private:
    // The deleter is chosen where Kept is complete, so the holder can be destroyed where it is not.
    using Owned = std::unique_ptr<Kept, void (*)(Kept*)>;
    Owned kept_{nullptr, nullptr};
};

} // namespace mk
