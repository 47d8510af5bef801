#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace MorvaneSDK::Collections::Extensions::detail {

// The searches shared by the array and list forms. A sequence is any container with size() and
// operator[]; a missing sequence is a null pointer to one. Random draws use the engine's
// generator (lower bound inclusive, upper exclusive).

template <class T>
struct IsPointerLike : std::is_pointer<T> {};
template <class T>
struct IsPointerLike<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsPointerLike<Engine::Handle<T>> : std::true_type {};

template <class Seq>
using Element = std::remove_cvref_t<decltype(std::declval<Seq&>()[0])>;

template <class Seq>
bool IsEmpty(const Seq* seq) {
    return !seq || seq->size() == 0;
}

// Pointer-like elements: the first match itself, or a null one. Other elements: a pointer to
// the first match inside the sequence, or nullptr.
template <class Seq, class Match>
auto FindOrNull(Seq* seq, Match&& match) {
    using E = Element<Seq>;
    if constexpr (IsPointerLike<E>::value) {
        if (!IsEmpty(seq))
            for (std::size_t i = 0; i < seq->size(); ++i)
                if (match((*seq)[i])) return E((*seq)[i]);
        return E{};
    } else {
        using Ptr = decltype(&(*seq)[0]);
        if (!IsEmpty(seq))
            for (std::size_t i = 0; i < seq->size(); ++i)
                if (match((*seq)[i])) return Ptr(&(*seq)[i]);
        return Ptr(nullptr);
    }
}

template <class Seq, class Match>
auto FindOrLast(const Seq* seq, Match&& match) {
    using E = Element<Seq>;
    if (IsEmpty(seq)) return E{};
    for (std::size_t i = 0; i < seq->size(); ++i)
        if (match((*seq)[i])) return E((*seq)[i]);
    return E((*seq)[seq->size() - 1]);
}

template <class Seq>
auto PickRandomOrNull(const Seq* seq) {
    using E = Element<Seq>;
    if (IsEmpty(seq)) return E{};
    const int index = Engine::Random::Range(0, static_cast<int>(seq->size()));
    return E((*seq)[static_cast<std::size_t>(index)]);
}

// For i = 0 .. n-1: j drawn from [i, n), then the elements at i and j swap (through the indexer).
template <class Seq>
void Shuffle(Seq* seq) {
    if (!seq || seq->size() < 2) return;
    const int n = static_cast<int>(seq->size());
    for (int i = 0; i < n; ++i) {
        const int j = Engine::Random::Range(i, n);
        auto held = (*seq)[static_cast<std::size_t>(i)];
        (*seq)[static_cast<std::size_t>(i)] = (*seq)[static_cast<std::size_t>(j)];
        (*seq)[static_cast<std::size_t>(j)] = held;
    }
}

}  // namespace MorvaneSDK::Collections::Extensions::detail
