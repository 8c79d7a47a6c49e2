// {fmt} is compiled here, once, for whichever machine the game is built; every other source needs only its small
// core header.
#include <fmt/format-inl.h>

template auto fmt::detail::thousands_sep_impl(locale_ref) -> thousands_sep_result<char>;
template auto fmt::detail::decimal_point_impl(locale_ref) -> char;
