#pragma once

#include "sdk/Runtime/Collections/Extentions/SequenceSearch.h"

namespace MorvaneSDK::Collections::Extensions {

// Searches and random picks on lists (any container with size() and operator[]). Each takes
// the list by pointer, a null pointer standing for a missing list, or by reference.
// match is called once per element in index order, no further than the first match.
struct ListExtensions {
    // The first match: for pointer-like elements (pointers, shared pointers, handles) the element
    // itself or a null one, for other elements a pointer to it or nullptr.
    template <class Seq, class Match>
    static auto FindOrNull(Seq* list, Match&& match) {
        return detail::FindOrNull(list, match);
    }
    template <class Seq, class Match>
    static auto FindOrNull(Seq& list, Match&& match) {
        return detail::FindOrNull(&list, match);
    }
    // The first match, else the last element; the default value for a missing or empty list.
    template <class Seq, class Match>
    static auto FindOrLast(const Seq* list, Match&& match) {
        return detail::FindOrLast(list, match);
    }
    template <class Seq, class Match>
    static auto FindOrLast(const Seq& list, Match&& match) {
        return detail::FindOrLast(&list, match);
    }
    template <class Seq>
    static bool IsEmpty(const Seq* list) {
        return detail::IsEmpty(list);
    }
    template <class Seq>
    static bool IsEmpty(const Seq& list) {
        return detail::IsEmpty(&list);
    }
    template <class Seq>
    static bool NotEmpty(const Seq* list) {
        return !detail::IsEmpty(list);
    }
    template <class Seq>
    static bool NotEmpty(const Seq& list) {
        return !detail::IsEmpty(&list);
    }
    // The element at a random index in [0, count); the default value for a missing or empty list.
    template <class Seq>
    static auto PickRandomOrNull(const Seq* list) {
        return detail::PickRandomOrNull(list);
    }
    template <class Seq>
    static auto PickRandomOrNull(const Seq& list) {
        return detail::PickRandomOrNull(&list);
    }
    // In place: for i = 0 .. n-1, j from [i, n), swap; nothing below two elements.
    template <class Seq>
    static void Shuffle(Seq* list) {
        detail::Shuffle(list);
    }
    template <class Seq>
    static void Shuffle(Seq& list) {
        detail::Shuffle(&list);
    }
};

}  // namespace MorvaneSDK::Collections::Extensions
