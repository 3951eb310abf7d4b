#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Game {

// What the two arrays below share: storage, and the count of its leading slots that are in use.
template <class T>
class DynArrayBase {
public:
    int ActiveCount() const { return _activeCount; }
    int Count() const { return _activeCount; }

    const T& operator[](int index) const { return _items[Checked(index, _activeCount)]; }

    // Writing past the active slots makes all up to this one active.
    void Set(int index, T item) {
        _items[Checked(index, Stored())] = std::move(item);
        _activeCount = std::max(_activeCount, index + 1);
    }

protected:
    int Stored() const { return static_cast<int>(_items.size()); }

    std::vector<T> _items;
    int _activeCount = 0;

private:
    static int Checked(int index, int limit) {
        if (index < 0 || index >= limit)
            throw std::out_of_range("Index is out of range.");
        return index;
    }
};

// Has a fixed capacity; removal does not keep the order.
template <class T>
class DynArray : public DynArrayBase<T> {
public:
    explicit DynArray(int capacity) { this->_items.resize(capacity); }

    bool Add(T item) {
        if (this->_activeCount == this->Stored())
            return false;
        this->_items[this->_activeCount++] = std::move(item);
        return true;
    }

    bool RemoveAt(int index) {
        if (index < 0 || index >= this->_activeCount)
            return false;
        T& last = this->_items[--this->_activeCount];
        std::swap(this->_items[index], last);
        last = T{};
        return true;
    }
};

// Grows as needed and keeps the order.
template <class T>
class DynArrayList : public DynArrayBase<T> {
public:
    explicit DynArrayList(int capacity = 0) { this->_items.reserve(capacity); }

    bool Add(T item) {
        this->_items.push_back(std::move(item));
        this->_activeCount = this->Stored();
        return true;
    }

    void Remove(const T& item) {
        if (const auto found = std::ranges::find(this->_items, item); found != this->_items.end())
            this->_items.erase(found);
        this->_activeCount = this->Stored();
    }
};

} // namespace Game
