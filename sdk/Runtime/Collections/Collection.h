/*
 * Implements the typed list behind the collection assets. The untyped calls unwrap their std::any
 * and go through the typed ones, so both work on the same list. Searches and removal by value
 * share IndexOf and thus one notion of equality. Index checks are asserts, which vanish under
 * NDEBUG, so callers must keep indices in range themselves.
 */
#pragma once

#include <algorithm>
#include <any>
#include <cassert>
#include <cstddef>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "sdk/Runtime/Collections/BaseCollection.h"
#include "sdk/Runtime/Utils/TypeName.h"
#include "sdk/Runtime/Utils/ValueEquality.h"

namespace MorvaneSDK::Collections {

// A list asset of T items, authored with the asset; duplicates allowed. Collections raise no
// events. Indices outside the list are caller errors.
template <class T>
class Collection : public BaseCollection {
public:
    using value_type = T;

    std::type_index Type() const override { return typeid(T); }
    std::size_t Count() const override { return _list.size(); }
    std::any GetAt(std::size_t index) const override { return std::any(Get(index)); }
    void SetAt(std::size_t index, const std::any& value) override {
        // The pointer form gives null instead of throwing, and the type must match exactly: a
        // float collection refuses an int.
        const T* typed = std::any_cast<T>(&value);
        assert(typed && "SetAt given a value of another kind");
        // Without asserts, a value of another kind leaves the list unchanged.
        if (typed) Set(index, *typed);
    }
    // A value of another kind simply counts as absent.
    bool ContainsAny(const std::any& value) const override {
        const T* typed = std::any_cast<T>(&value);
        return typed && Contains(*typed);
    }

    // Returns a copy, so changing an item takes a Set.
    T Get(std::size_t index) const {
        assert(index < _list.size());
        return _list[index];
    }
    void Set(std::size_t index, T item) {
        assert(index < _list.size());
        _list[index] = std::move(item);
    }
    T operator[](std::size_t index) const { return Get(index); }

    void Add(T item) { _list.push_back(std::move(item)); }
    // Removes the first equal item; false when there is none.
    bool Remove(const T& item) {
        // Removing 3 from 3, 5, 3 leaves 5, 3.
        const int index = IndexOf(item);
        if (index < 0) return false;
        _list.erase(_list.begin() + index);
        return true;
    }
    void Clear() { _list.clear(); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T& item) const {
        for (std::size_t i = 0; i < _list.size(); ++i)
            if (Utils::ValuesEqual(_list[i], item)) return static_cast<int>(i);
        return -1;
    }
    void RemoveAt(std::size_t index) {
        assert(index < _list.size());
        _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void Insert(std::size_t index, T item) {
        // An index equal to the size is allowed here and appends.
        assert(index <= _list.size());
        _list.insert(_list.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    }
    // A separate copy, unaffected by later changes, whereas List() refers to the live items.
    std::vector<T> ToArray() const { return _list; }

    // Adding or removing items while iterating can invalidate these iterators.
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    // "Collection<" + item kind + ">(" + count + ")".
    std::string ToString() const {
        return "Collection<" + Utils::TypeName<T>() + ">(" + std::to_string(_list.size()) + ")";
    }

    const std::vector<T>& List() const { return _list; }

protected:
    std::vector<T> _list;
};

}  // namespace MorvaneSDK::Collections
