// engine/core/TypeBuilder.h: declaring a component type in one short block next to its class.
//
//   class Loading : public engine::Behaviour {
//   public:
//       static void Describe(engine::TypeBuilder<Loading>& t) {
//           t.Name("Loading").Field("delay", &Loading::delay).Op("Begin", &Loading::Begin);
//       }
//       ...
//   };
//   // in Loading.cpp, so that scene files can name it:
//   const engine::Registration<Loading> registration;
//
// Fields keep their C++ member initialisers as defaults. `.Field` is scene data, which scene and
// template files may set; `.State` is runtime state the code keeps for itself (counters, timers,
// flags, caches), inspected and copied like a field but refused in files. `.Unbuilt("Start")`, or
// `.Unbuilt()` right after an `.Op`, marks a callback or operation whose body is not built yet.
// Operations take no argument or up to three of: bool, int, float, std::string, Vec3,
// GameObject*, Ref<GameObject>. An operation that returns a Routine is started on the component
// under the operation's name. Field kinds and their JSON forms are listed in FieldCodec.h.
//
// A class whose Describe lives in its .cpp also instantiates its type there, so that headers
// need not include this file:
//   template const engine::TypeInfo& engine::TypeOf<Loading>();
#pragma once

#include <array>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"

namespace engine {

template <class T>
const TypeInfo& TypeOf();

namespace detail {

// --- converting message and call arguments to parameters -------------------------------------

template <class P>
P ValueAs(std::span<const Value> args, std::size_t index) {
    using engine::Ref;
    const Value none;
    const Value& v = index < args.size() ? args[index] : none;
    const bool absent = std::holds_alternative<std::monostate>(v);
    auto mismatch = [&]() -> ValueError {
        return ValueError{"cannot pass " + DescribeValue(v) + " as parameter " +
                          std::to_string(index + 1)};
    };
    if constexpr (std::is_same_v<P, int>) {
        if (absent) return 0;
        if (auto* i = std::get_if<int>(&v)) return *i;
        throw mismatch();
    } else if constexpr (std::is_same_v<P, float>) {
        if (absent) return 0.0f;
        if (auto* f = std::get_if<float>(&v)) return *f;
        if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
        throw mismatch();
    } else if constexpr (std::is_same_v<P, bool>) {
        if (absent) return false;
        if (auto* b = std::get_if<bool>(&v)) return *b;
        if (auto* i = std::get_if<int>(&v)) return *i != 0;
        throw mismatch();
    } else if constexpr (std::is_same_v<P, std::string>) {
        if (absent) return std::string();
        if (auto* s = std::get_if<std::string>(&v)) return *s;
        throw mismatch();
    } else if constexpr (std::is_same_v<P, Vec3>) {
        if (absent) return Vec3(0.0f);
        if (auto* p = std::get_if<Vec3>(&v)) return *p;
        throw mismatch();
    } else if constexpr (std::is_same_v<P, GameObject*>) {
        if (absent) return nullptr;
        if (std::holds_alternative<Ref<GameObject>>(v)) return ValueToObject(v);
        throw mismatch();
    } else if constexpr (std::is_same_v<P, Ref<GameObject>>) {
        if (absent) return Ref<GameObject>();
        if (auto* r = std::get_if<Ref<GameObject>>(&v)) return *r;
        throw mismatch();
    } else {
        static_assert(sizeof(P) == 0, "unsupported operation parameter type");
    }
}

template <class T, class Fn, class R, class... A, std::size_t... I>
RoutineHandle CallOperation(Component& c, const std::string& name, Fn fn,
                            std::span<const Value> args, std::index_sequence<I...>) {
    T& self = static_cast<T&>(c);
    (void)args;
    // Convert every argument before the call so a bad one leaves the component untouched.
    std::tuple<std::decay_t<A>...> params{ValueAs<std::decay_t<A>>(args, I)...};
    if constexpr (std::is_same_v<R, Routine>) {
        return c.StartRoutine(name, (self.*fn)(std::move(std::get<I>(params))...));
    } else {
        (self.*fn)(std::move(std::get<I>(params))...);
        (void)name;
        return {};
    }
}

// --- copying fields into a copied tree -------------------------------------------------------

// Copies a field value, pointing handles into the copied tree at their copies.
template <class V, class Enable = void>
struct Remapper {
    static V Apply(const V& value, const RemapFn&) { return value; }
};
template <class U>
struct Remapper<Ref<U>> {
    static Ref<U> Apply(const Ref<U>& value, const RemapFn& remap) {
        U* target = value.get();
        if (target == nullptr) return value;
        return Ref<U>(static_cast<U*>(remap(static_cast<Object*>(target))));
    }
};
template <class U>
struct Remapper<std::vector<U>> {
    static std::vector<U> Apply(const std::vector<U>& values, const RemapFn& remap) {
        std::vector<U> out;
        out.reserve(values.size());
        for (const U& v : values) out.push_back(Remapper<U>::Apply(v, remap));
        return out;
    }
};
template <class U, std::size_t N>
struct Remapper<std::array<U, N>> {
    static std::array<U, N> Apply(const std::array<U, N>& values, const RemapFn& remap) {
        std::array<U, N> out{};
        for (std::size_t i = 0; i < N; ++i) out[i] = Remapper<U>::Apply(values[i], remap);
        return out;
    }
};
template <>
struct Remapper<Listener> {
    static Listener Apply(const Listener& value, const RemapFn& remap) {
        Listener out = value;
        out.target = Remapper<Ref<GameObject>>::Apply(value.target, remap);
        return out;
    }
};
template <class S>
    requires DescribedStruct<S>
struct Remapper<S> {
    static S Apply(const S& value, const RemapFn& remap) {
        S out = value;
        for (const auto& m : StructMembers<S>()) m.copy(out, value, remap);
        return out;
    }
};

std::string Demangle(const char* name);

}  // namespace detail

/// Fills a TypeInfo from a class's Describe block.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// The name scene files, messages and reports use for this type.
    TypeBuilder& Name(std::string name) {
        info_.name = std::move(name);
        return *this;
    }

    /// Marks a base type that scene files cannot add on its own (only its subclasses).
    TypeBuilder& Abstract() {
        info_.create = nullptr;
        return *this;
    }

    /// Inherits the fields and operations of a registered base class.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        const TypeInfo& base = TypeOf<B>();
        info_.base = &base;
        for (const FieldInfo& f : base.fields) info_.fields.push_back(f);
        for (const Operation& op : base.operations()) info_.AddOperation(op);
        return *this;
    }

    /// A scene field; its default is the member's initialiser.
    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member) {
        return AddField(std::move(name), member, false);
    }

    /// A runtime-state field: a counter, timer, flag or cache the code keeps for itself. It is
    /// copied and inspected like a field, but a scene or template file that sets it is refused.
    template <class M, class C>
    TypeBuilder& State(std::string name, M C::*member) {
        return AddField(std::move(name), member, true);
    }

    /// An operation callable by name (messages, buttons, delayed calls, the runner).
    template <class C, class R, class... A>
    TypeBuilder& Op(std::string name, R (C::*fn)(A...)) {
        return AddOp<C, R, A...>(std::move(name), fn);
    }
    template <class C, class R, class... A>
    TypeBuilder& Op(std::string name, R (C::*fn)(A...) const) {
        return AddOp<C, R, A...>(std::move(name), fn);
    }

    /// Marks the operation just added as not built yet (its body holds only a comment).
    TypeBuilder& Unbuilt() {
        if (!lastOp_.empty()) MarkUnbuilt(lastOp_);
        return *this;
    }
    /// Marks a callback ("Start", "Update", "OnTriggerEnter", ...) or operation of this type
    /// as not built yet; `game_run --list-unbuilt` lists the marks.
    TypeBuilder& Unbuilt(std::string name) {
        MarkUnbuilt(std::move(name));
        return *this;
    }

private:
    void MarkUnbuilt(std::string name) {
        for (const std::string& n : info_.unbuilt) {
            if (n == name) return;
        }
        info_.unbuilt.push_back(std::move(name));
    }

    template <class M, class C>
    TypeBuilder& AddField(std::string name, M C::*member, bool state) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo field;
        field.name = std::move(name);
        field.state = state;
        field.copy = [member](Component& dst, const Component& src, const RemapFn& remap) {
            static_cast<T&>(dst).*member =
                detail::Remapper<M>::Apply(static_cast<const T&>(src).*member, remap);
        };
        field.write = [member](const Component& c, const FieldWriter& w) {
            return FieldCodec<M>::Write(static_cast<const T&>(c).*member, w);
        };
        field.read = [member](Component& c, const Json& j, FieldReader& r) {
            FieldCodec<M>::Read(static_cast<T&>(c).*member, j, r);
        };
        field.check = [](const Json& j, FieldReader& r) {
            M scratch{};
            FieldCodec<M>::Read(scratch, j, r);
        };
        info_.fields.push_back(std::move(field));
        return *this;
    }

    template <class C, class R, class... A, class Fn>
    TypeBuilder& AddOp(std::string name, Fn fn) {
        static_assert(std::is_base_of_v<C, T>);
        static_assert(sizeof...(A) <= 3, "operations take at most three arguments");
        Operation op;
        op.name = name;
        op.arity = static_cast<int>(sizeof...(A));
        op.startsRoutine = std::is_same_v<R, Routine>;
        op.invoke = [fn, name](Component& c, std::span<const Value> args) {
            return detail::CallOperation<T, Fn, R, A...>(c, name, fn, args,
                                                         std::index_sequence_for<A...>{});
        };
        info_.AddOperation(std::move(op));
        lastOp_ = std::move(name);
        return *this;
    }

    TypeInfo& info_;
    std::string lastOp_;  // the operation the next Unbuilt() marks
};

template <class S>
template <class M>
StructBuilder<S>& StructBuilder<S>::Field(std::string name, M S::*member) {
    Member m;
    m.name = std::move(name);
    m.write = [member](const S& s, const FieldWriter& w) { return FieldCodec<M>::Write(s.*member, w); };
    m.read = [member](S& s, const Json& j, FieldReader& r) { FieldCodec<M>::Read(s.*member, j, r); };
    m.copy = [member](S& dst, const S& src, const RemapFn& remap) {
        dst.*member = detail::Remapper<M>::Apply(src.*member, remap);
    };
    members.push_back(std::move(m));
    return *this;
}

namespace detail {

template <class T>
constexpr std::uint32_t CallbackMask() {
    std::uint32_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kCallsUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        mask |= kCallsLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        mask |= kCallsFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>) mask |= kCallsOnGUI;
    return mask;
}

template <class T>
TypeInfo& TypeStorage() {
    static TypeInfo info;
    return info;
}

template <class T>
void BuildType(TypeInfo& info) {
    static_assert(std::is_base_of_v<Component, T>);
    info.name = Demangle(typeid(T).name());
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    info.callbacks = CallbackMask<T>();
    if constexpr (requires { T::kExecutionOrder; }) info.executionOrder = T::kExecutionOrder;
    if constexpr (requires(TypeBuilder<T>& b) { T::Describe(b); }) {
        TypeBuilder<T> builder(info);
        T::Describe(builder);
    }
}

}  // namespace detail

/// The type information of T, built on first use.
template <class T>
const TypeInfo& TypeOf() {
    static const bool built = (detail::BuildType<T>(detail::TypeStorage<T>()), true);
    (void)built;
    return detail::TypeStorage<T>();
}

/// A static of this type in a class's source file makes the class findable by name.
template <class T>
struct Registration {
    Registration() { TypeRegistry::Add(TypeOf<T>()); }
};

}  // namespace engine
