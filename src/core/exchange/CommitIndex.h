#pragma once
// The look-ups of a commit's decisions: the first record of each name in a table, the stored games by
// the fields that make a game the same. Sized once for everything the commit will add, with the keys
// kept in one block (no allocation per key), since a commit looks up thousands of keys at a time.

#include <bit>
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace mk {

// Keys (views of texts, or pointers to records, that outlive the index) with a number each; the
// first number given for a key stays.
template <class Key, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>> class CommitIndex {
  public:
    explicit CommitIndex(std::size_t most) : slots_(std::bit_ceil(2 * most + 2)) {}

    // Adds the key with its number, unless the index holds it; true when added.
    bool Add(const Key& key, int number) {
        const std::size_t hash = Hash{}(key);
        Slot& slot = slots_[Find(key, hash)];
        if (slot.number)
            return false;
        slot = {key, number, hash};
        return true;
    }

    // The key's number, 0 when the index does not hold it.
    int operator[](const Key& key) const { return slots_[Find(key, Hash{}(key))].number; }
    bool Holds(const Key& key) const { return (*this)[key] != 0; }

  private:
    struct Slot {
        Key key{};
        int number = 0; // 0: empty
        std::size_t hash = 0;
    };

    // The key's slot, or the empty one where it belongs. The hash is compared first, so that a key
    // is compared (and the record it points to read) only where it is likely the same.
    std::size_t Find(const Key& key, std::size_t hash) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t s = (hash ^ hash >> 29) & mask;; s = (s + 1) & mask) {
            const Slot& slot = slots_[s];
            if (!slot.number || (slot.hash == hash && Equal{}(slot.key, key)))
                return s;
        }
    }

    std::vector<Slot> slots_;
};

using NameIndex = CommitIndex<std::string_view>;

// How many records ahead an index being filled from a table asks for the records' texts.
constexpr int IndexPrefetchDistance = 8;

} // namespace mk
