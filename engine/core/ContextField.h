#pragma once

#include <concepts>
#include <cstddef>
#include <ostream>
#include <type_traits>
#include <utility>

#include "engine/core/ContextState.h"

namespace engine {

namespace detail {
template <auto Member>
struct MemberOf;
template <class S, class T, T S::*Member>
struct MemberOf<Member> {
    using State = S;
    using Value = T;
};
}  // namespace detail

template <auto Member>
class ContextField;

namespace detail {
template <class T>
inline constexpr bool isContextField = false;
template <auto Member>
inline constexpr bool isContextField<ContextField<Member>> = true;
template <class T>
concept NotField = !isContextField<std::remove_cvref_t<T>>;
}  // namespace detail

/// A name for one member of the current context's `ContextState<State>()`, holding nothing itself:
/// declared `static constexpr ContextField<&State::member> Name{};` in a class, it reads, assigns,
/// compares and computes like the member of the context in use, and forwards an event's `Add`,
/// `Remove`, `RemoveAll`, `Invoke` and `Clear`. So `Owner::Name` keeps the spelling of a static
/// field while two engine contexts keep two values. Where a template needs the value's own type
/// (`std::min`, `std::to_string`'s overloads are fine), write `Owner::Name.value()`. Main thread only.
template <auto Member>
class ContextField {
public:
    using State = typename detail::MemberOf<Member>::State;
    using Value = typename detail::MemberOf<Member>::Value;

    constexpr ContextField() = default;
    constexpr ContextField(const ContextField&) = default;

    /// The current context's member.
    static Value& Get() { return ContextState<State>().*Member; }
    Value& value() const { return Get(); }
    operator Value&() const { return Get(); }
    Value& operator*() const { return Get(); }
    /// The member's own `->` when it has one (an optional, a handle), else the member itself.
    auto operator->() const {
        if constexpr (requires(Value & v) { v.operator->(); }) {
            return Get().operator->();
        } else {
            return &Get();
        }
    }
    /// A member that tests as true or false (an optional, a handle) tests the same.
    explicit operator bool() const requires std::is_class_v<Value> && std::is_constructible_v<bool, Value&> {
        return static_cast<bool>(Get());
    }
    /// Converts to class types the member converts to (a text field to `std::string_view`).
    template <class T>
    requires std::is_class_v<T> &&(!std::is_same_v<T, Value>)&&std::is_convertible_v<Value&, T> operator T()
        const {
        return Get();
    }

    template <class U>
    requires std::is_assignable_v<Value&, U&&>
    const ContextField& operator=(U&& v) const {
        Get() = std::forward<U>(v);
        return *this;
    }
    const ContextField& operator=(const ContextField& other) const {
        Get() = other.Get();
        return *this;
    }

    // Compound assignment and steps, as on the member.
    template <class U>
    const ContextField& operator+=(U&& v) const {
        Get() += std::forward<U>(v);
        return *this;
    }
    template <class U>
    const ContextField& operator-=(U&& v) const {
        Get() -= std::forward<U>(v);
        return *this;
    }
    template <class U>
    const ContextField& operator*=(U&& v) const {
        Get() *= std::forward<U>(v);
        return *this;
    }
    template <class U>
    const ContextField& operator/=(U&& v) const {
        Get() /= std::forward<U>(v);
        return *this;
    }
    template <class V = Value>
    auto operator++() const -> decltype(++std::declval<V&>()) {
        return ++Get();
    }
    template <class V = Value>
    auto operator--() const -> decltype(--std::declval<V&>()) {
        return --Get();
    }
    template <class V = Value>
    V operator++(int) const {
        return Get()++;
    }
    template <class V = Value>
    V operator--(int) const {
        return Get()--;
    }

    // Text members used on fields (`Owner::Name.empty()`).
    template <class V = Value>
    auto empty() const -> decltype(std::declval<V&>().empty()) {
        return Get().empty();
    }
    template <class V = Value>
    auto size() const -> decltype(std::declval<V&>().size()) {
        return Get().size();
    }
    template <class V = Value>
    auto c_str() const -> decltype(std::declval<V&>().c_str()) {
        return Get().c_str();
    }
    template <class V = Value>
    auto data() const -> decltype(std::declval<V&>().data()) {
        return Get().data();
    }
    template <class V = Value>
    auto begin() const -> decltype(std::declval<V&>().begin()) {
        return Get().begin();
    }
    template <class V = Value>
    auto end() const -> decltype(std::declval<V&>().end()) {
        return Get().end();
    }
    template <class V = Value, class... A>
    auto find(A&&... a) const -> decltype(std::declval<V&>().find(std::forward<A>(a)...)) {
        return Get().find(std::forward<A>(a)...);
    }
    template <class V = Value, class... A>
    auto substr(A&&... a) const -> decltype(std::declval<V&>().substr(std::forward<A>(a)...)) {
        return Get().substr(std::forward<A>(a)...);
    }
    template <class U, class V = Value>
    auto operator[](U&& i) const -> decltype(std::declval<V&>()[std::forward<U>(i)]) {
        return Get()[std::forward<U>(i)];
    }

    // Event members (`Owner::OnX.Add(this, &T::Handler)`).
    template <class V = Value, class... A>
    auto Add(A&&... a) const -> decltype(std::declval<V&>().Add(std::forward<A>(a)...)) {
        return Get().Add(std::forward<A>(a)...);
    }
    template <class V = Value, class... A>
    auto Remove(A&&... a) const -> decltype(std::declval<V&>().Remove(std::forward<A>(a)...)) {
        return Get().Remove(std::forward<A>(a)...);
    }
    template <class V = Value, class... A>
    auto RemoveAll(A&&... a) const -> decltype(std::declval<V&>().RemoveAll(std::forward<A>(a)...)) {
        return Get().RemoveAll(std::forward<A>(a)...);
    }
    template <class V = Value, class... A>
    auto Invoke(A&&... a) const -> decltype(std::declval<V&>().Invoke(std::forward<A>(a)...)) {
        return Get().Invoke(std::forward<A>(a)...);
    }
    /// Without a context there is nothing to clear.
    template <class V = Value>
    auto Clear() const -> decltype(std::declval<V&>().Clear()) {
        if (HasContext()) Get().Clear();
    }
    template <class V = Value>
    auto Count() const -> decltype(std::declval<V&>().Count()) {
        return Get().Count();
    }
    template <class V = Value>
    auto HasSubscribers() const -> decltype(std::declval<V&>().HasSubscribers()) {
        return Get().HasSubscribers();
    }
    template <class V = Value, class... A>
    auto AddListener(A&&... a) const -> decltype(std::declval<V&>().AddListener(std::forward<A>(a)...)) {
        return Get().AddListener(std::forward<A>(a)...);
    }
    template <class V = Value, class... A>
    auto RemoveListener(A&&... a) const
        -> decltype(std::declval<V&>().RemoveListener(std::forward<A>(a)...)) {
        return Get().RemoveListener(std::forward<A>(a)...);
    }
    template <class V = Value>
    auto RemoveAllListeners() const -> decltype(std::declval<V&>().RemoveAllListeners()) {
        return Get().RemoveAllListeners();
    }
    template <class V = Value, class... A>
    auto operator()(A&&... a) const -> decltype(std::declval<V&>()(std::forward<A>(a)...)) {
        return Get()(std::forward<A>(a)...);
    }

    // Comparisons and arithmetic with values and other fields, as on the members.
    template <class U>
    friend auto operator==(const ContextField&, const U& u) -> decltype(std::declval<const Value&>() == u) {
        return Get() == u;
    }
    template <class U>
    friend auto operator<=>(const ContextField&, const U& u) -> decltype(std::declval<const Value&>() <=> u) {
        return Get() <=> u;
    }
#define ENGINE_CONTEXT_FIELD_BINARY(op)                                                               \
    template <class U>                                                                                \
    friend auto operator op(const ContextField&, const U& u)->decltype(std::declval<Value&>() op u) { \
        return Get() op u;                                                                            \
    }                                                                                                 \
    template <detail::NotField U>                                                                     \
    friend auto operator op(const U& u, const ContextField&)->decltype(u op std::declval<Value&>()) { \
        return u op Get();                                                                            \
    }
    ENGINE_CONTEXT_FIELD_BINARY(+)
    ENGINE_CONTEXT_FIELD_BINARY(-)
    ENGINE_CONTEXT_FIELD_BINARY(*)
    ENGINE_CONTEXT_FIELD_BINARY(/)
    ENGINE_CONTEXT_FIELD_BINARY(%)
#undef ENGINE_CONTEXT_FIELD_BINARY
    template <class V = Value>
    friend auto operator!(const ContextField&) -> decltype(!std::declval<V&>()) {
        return !Get();
    }
    template <class V = Value>
    friend auto operator-(const ContextField&) -> decltype(-std::declval<V&>()) {
        return -Get();
    }
    template <class V = Value>
    friend auto operator<<(std::ostream& out, const ContextField&) -> decltype(out << std::declval<V&>()) {
        return out << Get();
    }
};

}  // namespace engine
