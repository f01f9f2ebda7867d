#pragma once

// Whether a class is one of another's own bases, and not a base of one of those.

#include <type_traits>

#if defined(__GNUC__) && !defined(__clang__)
#include <tr2/type_traits>
#endif

namespace hayloft {

#if defined(__GNUC__) && !defined(__clang__)

template <class Base, class List>
struct IsInBaseList;
template <class Base, class... Bases>
struct IsInBaseList<Base, std::tr2::__reflection_typelist<Bases...>> : std::disjunction<std::is_same<Base, Bases>...> {
};

template <class Base, class Derived>
constexpr bool kIsDirectBase = IsInBaseList<Base, typename std::tr2::direct_bases<Derived>::type>::value;

#else

// Only GCC can list a class's own bases; other compilers check no more than that it is a base.
template <class Base, class Derived>
constexpr bool kIsDirectBase = std::is_base_of_v<Base, Derived>;

#endif

}  // namespace hayloft
