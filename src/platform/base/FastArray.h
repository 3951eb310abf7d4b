#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Platform {

// Storage plus the count of slots in use. Removal is O(1) and moves the last element into the gap, so order is not
// kept. The fields are public because saves store both, unused slots included.
template <class T>
struct FastArray {
    std::vector<T> _array;
    int _count = 0;

    FastArray() = default;
    explicit FastArray(int capacity) : _array(capacity) {}

    int Count() const { return _count; }
    int Capacity() const { return static_cast<int>(_array.size()); }
    bool IsEmpty() const { return _count == 0; }

    void Add(T item) {
        if (_count == Capacity())
            _array.resize(std::max(1, Capacity() + (Capacity() + 1) / 2));
        _array[_count++] = std::move(item);
    }

    void RemoveAt(int index) {
        std::swap((*this)[index], _array[_count - 1]);
        _array[--_count] = T{};
    }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    void Clear() {
        std::fill(begin(), end(), T{});
        _count = 0;
    }

    // -1 when it is not there.
    int IndexOf(const T& item) const {
        const T* found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    T& operator[](int index) { return _array[Checked(index)]; }
    const T& operator[](int index) const { return _array[Checked(index)]; }

    T* begin() { return _array.data(); }
    T* end() { return begin() + _count; }
    const T* begin() const { return _array.data(); }
    const T* end() const { return begin() + _count; }

private:
    int Checked(int index) const {
        if (index < 0 || index >= _count)
            throw std::out_of_range("Index is out of range.");
        return index;
    }
};

} // namespace Platform
