#pragma once

#include "sdk/Runtime/Collections/Extentions/SequenceSearch.h"

namespace MorvaneSDK::Collections::Extensions {

// Searches and random picks on arrays (any container with size() and operator[]). Each takes
// the array by pointer, a null pointer standing for a missing array, or by reference.
// match is called once per element in index order, no further than the first match.
struct ArrayExtensions {
    // The first match: for pointer-like elements (pointers, shared pointers, handles) the element
    // itself or a null one, for other elements a pointer to it or nullptr.
    template <class Seq, class Match>
    static auto FindOrNull(Seq* array, Match&& match) {
        return detail::FindOrNull(array, match);
    }
    template <class Seq, class Match>
    static auto FindOrNull(Seq& array, Match&& match) {
        return detail::FindOrNull(&array, match);
    }
    // The first match, else the last element; the default value for a missing or empty array.
    template <class Seq, class Match>
    static auto FindOrLast(const Seq* array, Match&& match) {
        return detail::FindOrLast(array, match);
    }
    template <class Seq, class Match>
    static auto FindOrLast(const Seq& array, Match&& match) {
        return detail::FindOrLast(&array, match);
    }
    template <class Seq>
    static bool IsEmpty(const Seq* array) {
        return detail::IsEmpty(array);
    }
    template <class Seq>
    static bool IsEmpty(const Seq& array) {
        return detail::IsEmpty(&array);
    }
    template <class Seq>
    static bool NotEmpty(const Seq* array) {
        return !detail::IsEmpty(array);
    }
    template <class Seq>
    static bool NotEmpty(const Seq& array) {
        return !detail::IsEmpty(&array);
    }
    // The element at a random index in [0, count); the default value for a missing or empty array.
    template <class Seq>
    static auto PickRandomOrNull(const Seq* array) {
        return detail::PickRandomOrNull(array);
    }
    template <class Seq>
    static auto PickRandomOrNull(const Seq& array) {
        return detail::PickRandomOrNull(&array);
    }
    // In place: for i = 0 .. n-1, j from [i, n), swap; nothing below two elements.
    template <class Seq>
    static void Shuffle(Seq* array) {
        detail::Shuffle(array);
    }
    template <class Seq>
    static void Shuffle(Seq& array) {
        detail::Shuffle(&array);
    }
};

}  // namespace MorvaneSDK::Collections::Extensions
