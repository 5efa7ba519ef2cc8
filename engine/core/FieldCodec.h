// engine/core/FieldCodec.h: how each kind of scene field is written to and read from JSON.
//
//   bool, int, float, double, std::string           JSON booleans, numbers and texts
//   Vec2 / Vec3 / Color                              [x, y] / [x, y, z] / [r, g, b, a]
//   Quat                                             Euler angles in degrees [x, y, z]
//   LayerMask                                        a number, or a list of layer numbers
//   enums                                            a name from EnumNames<E>, or a number
//   Ref<GameObject>, Ref<Transform>                  an object path "Root/Child", or null;
//                                                    {"template": "Name"} for a template
//   Ref<SomeComponent>                               an object path (the first such component
//                                                    on it) or "Root/Child:Type"
//   const AudioClip*, const AnimationClip*           a clip name, or null
//   std::vector<X>, std::array<X, N>                 JSON arrays
//   structs with static Describe(StructBuilder<S>&)  JSON objects of their fields
//   Listener                                         {"target": path, "call": "Type.op", "arg": v}
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/FieldTypes.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"

namespace engine {

class GameObject;
class Transform;
class Component;
class TypeInfo;

using Json = nlohmann::json;

/// A field value that does not fit: says what was expected.
struct FieldError {
    std::string message;
};

/// What reading a field needs from the loader: objects by path, templates, components.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    /// True while only checking a file (nothing is built; handles read as null).
    virtual bool checking() const = 0;
    /// The object at a path of the scene or template being read; throws FieldError when none.
    virtual GameObject* Object(std::string_view path) = 0;
    /// The first component of the type on the object at the path; throws FieldError when none.
    virtual Component* ComponentAt(std::string_view path, const TypeInfo& type) = 0;
    /// The root of a template by name; throws FieldError when none.
    virtual GameObject* Template(std::string_view name) = 0;
};

/// What writing a field needs: the path of an object (for reports and saved scenes).
class FieldWriter {
public:
    virtual ~FieldWriter() = default;
    /// The object's path from its root ("Root/Child"), or its template name for a template.
    virtual Json PathOf(const GameObject& object) const = 0;
};

template <class T>
const TypeInfo& TypeOf();
template <class T>
class TypeBuilder;

namespace detail {
std::string JsonKind(const Json& j);
std::string_view TypeNameOf(const TypeInfo& type);
Json PathOfComponent(const Component& c, const FieldWriter& w);
std::pair<std::string, std::string> SplitComponentPath(std::string_view text);
GameObject* ObjectOf(Component* c);
Transform* TransformOf(GameObject* go);
Component* ResolveComponent(FieldReader& r, std::string_view path, const TypeInfo& type);
GameObject* ResolveObject(FieldReader& r, const Json& j);
void ReadListener(Listener& out, const Json& j, FieldReader& r);
Json WriteListener(const Listener& l, const FieldWriter& w);
Json WriteObjectRef(const GameObject* go, const FieldWriter& w);
[[noreturn]] void Expected(const char* what, const Json& j);
/// The number j as a float; FieldError naming `what` when j is not a number or lies beyond the
/// range of a float (about ±3.4e38), which would otherwise turn into an infinity.
float FloatOf(const Json& j, const char* what);
/// The whole number j when it fits 32 bits, else none (also for a fraction or a non-number). An
/// unsigned number above the int64 range is refused, not wrapped round.
std::optional<int> Int32Of(const Json& j);
}  // namespace detail

/// Member description of a struct used as a field value.
template <class S>
class StructBuilder;

template <class M, class Enable = void>
struct FieldCodec;

template <class S>
concept DescribedStruct = requires(StructBuilder<S>& b) { S::Describe(b); };

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::names; };

// --- scalars -----------------------------------------------------------------------------------

template <>
struct FieldCodec<bool> {
    static Json Write(const bool& v, const FieldWriter&) { return v; }
    static void Read(bool& v, const Json& j, FieldReader&) {
        if (!j.is_boolean()) detail::Expected("true or false", j);
        v = j.get<bool>();
    }
};

template <>
struct FieldCodec<int> {
    static Json Write(const int& v, const FieldWriter&) { return v; }
    static void Read(int& v, const Json& j, FieldReader&) {
        if (!j.is_number_integer()) detail::Expected("a whole number", j);
        const std::optional<int> n = detail::Int32Of(j);
        if (!n) detail::Expected("a 32-bit whole number", j);
        v = *n;
    }
};

template <>
struct FieldCodec<float> {
    static Json Write(const float& v, const FieldWriter&) { return v; }
    static void Read(float& v, const Json& j, FieldReader&) { v = detail::FloatOf(j, "a number"); }
};

template <>
struct FieldCodec<double> {
    static Json Write(const double& v, const FieldWriter&) { return v; }
    static void Read(double& v, const Json& j, FieldReader&) {
        if (!j.is_number()) detail::Expected("a number", j);
        v = j.get<double>();
    }
};

template <>
struct FieldCodec<std::string> {
    static Json Write(const std::string& v, const FieldWriter&) { return v; }
    static void Read(std::string& v, const Json& j, FieldReader&) {
        if (!j.is_string()) detail::Expected("a text", j);
        v = j.get<std::string>();
    }
};

namespace detail {
template <int N>
void ReadFloats(float* out, const Json& j, const char* what) {
    if (!j.is_array() || j.size() != N) Expected(what, j);
    for (int i = 0; i < N; ++i) out[i] = FloatOf(j[static_cast<std::size_t>(i)], what);
}
}  // namespace detail

template <>
struct FieldCodec<Vec2> {
    static Json Write(const Vec2& v, const FieldWriter&) { return Json::array({v.x, v.y}); }
    static void Read(Vec2& v, const Json& j, FieldReader&) { detail::ReadFloats<2>(&v.x, j, "[x, y]"); }
};

template <>
struct FieldCodec<Vec3> {
    static Json Write(const Vec3& v, const FieldWriter&) { return Json::array({v.x, v.y, v.z}); }
    static void Read(Vec3& v, const Json& j, FieldReader&) {
        detail::ReadFloats<3>(&v.x, j, "[x, y, z]");
    }
};

template <>
struct FieldCodec<Color> {
    static Json Write(const Color& c, const FieldWriter&) { return Json::array({c.r, c.g, c.b, c.a}); }
    static void Read(Color& c, const Json& j, FieldReader&) {
        detail::ReadFloats<4>(&c.r, j, "[r, g, b, a]");
    }
};

template <>
struct FieldCodec<Quat> {
    static Json Write(const Quat& q, const FieldWriter&);
    static void Read(Quat& q, const Json& j, FieldReader&);
};

template <>
struct FieldCodec<LayerMask> {
    static Json Write(const LayerMask& m, const FieldWriter&) { return m.value; }
    static void Read(LayerMask& m, const Json& j, FieldReader&);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static Json Write(const E& v, const FieldWriter&) {
        const auto i = static_cast<std::size_t>(v);
        if constexpr (NamedEnum<E>) {
            if (i < EnumNames<E>::names.size()) return std::string(EnumNames<E>::names[i]);
        }
        return static_cast<int>(v);
    }
    static void Read(E& v, const Json& j, FieldReader&) {
        if (j.is_number_integer()) {
            const std::optional<int> n = detail::Int32Of(j);
            if (!n) detail::Expected("a 32-bit whole number", j);
            v = static_cast<E>(*n);
            return;
        }
        if constexpr (NamedEnum<E>) {
            if (j.is_string()) {
                const auto& names = EnumNames<E>::names;
                for (std::size_t i = 0; i < names.size(); ++i) {
                    if (names[i] == j.get<std::string>()) {
                        v = static_cast<E>(i);
                        return;
                    }
                }
                std::string list;
                for (auto n : names) list += (list.empty() ? "" : ", ") + std::string(n);
                throw FieldError{"expected one of " + list + ", found \"" + j.get<std::string>() + "\""};
            }
        }
        detail::Expected("a name or a number", j);
    }
};

// --- handles ----------------------------------------------------------------------------------

template <>
struct FieldCodec<Ref<GameObject>> {
    static Json Write(const Ref<GameObject>& r, const FieldWriter& w) {
        return detail::WriteObjectRef(r.get(), w);
    }
    static void Read(Ref<GameObject>& r, const Json& j, FieldReader& reader) {
        r = detail::ResolveObject(reader, j);
    }
};

template <>
struct FieldCodec<Ref<Transform>> {
    static Json Write(const Ref<Transform>& r, const FieldWriter& w);
    static void Read(Ref<Transform>& r, const Json& j, FieldReader& reader) {
        r = detail::TransformOf(detail::ResolveObject(reader, j));
    }
};

template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>>> {
    static Json Write(const Ref<T>& r, const FieldWriter& w) {
        const T* c = r.get();
        return c != nullptr ? detail::PathOfComponent(*c, w) : Json(nullptr);
    }
    static void Read(Ref<T>& r, const Json& j, FieldReader& reader) {
        if (j.is_null()) {
            r = nullptr;
            return;
        }
        if (!j.is_string()) detail::Expected("an object path", j);
        Component* c = detail::ResolveComponent(reader, j.get<std::string>(), TypeOf<T>());
        r = Ref<T>(dynamic_cast<T*>(c));
    }
};

template <>
struct FieldCodec<const AudioClip*> {
    static Json Write(const AudioClip* const& c, const FieldWriter&) {
        return c != nullptr ? Json(c->name) : Json(nullptr);
    }
    static void Read(const AudioClip*& c, const Json& j, FieldReader&);
};

template <>
struct FieldCodec<const AnimationClip*> {
    static Json Write(const AnimationClip* const& c, const FieldWriter&) {
        return c != nullptr ? Json(c->name) : Json(nullptr);
    }
    static void Read(const AnimationClip*& c, const Json& j, FieldReader&);
};

template <>
struct FieldCodec<Listener> {
    static Json Write(const Listener& l, const FieldWriter& w) { return detail::WriteListener(l, w); }
    static void Read(Listener& l, const Json& j, FieldReader& r) { detail::ReadListener(l, j, r); }
};

// --- containers -------------------------------------------------------------------------------

template <class X>
struct FieldCodec<std::vector<X>> {
    static Json Write(const std::vector<X>& v, const FieldWriter& w) {
        Json out = Json::array();
        for (const X& x : v) out.push_back(FieldCodec<X>::Write(x, w));
        return out;
    }
    static void Read(std::vector<X>& v, const Json& j, FieldReader& r) {
        if (!j.is_array()) detail::Expected("a list", j);
        std::vector<X> out(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<X>::Read(out[i], j[i], r);
            } catch (const FieldError& e) {
                throw FieldError{"element " + std::to_string(i) + ": " + e.message};
            }
        }
        v = std::move(out);
    }
};

template <class X, std::size_t N>
struct FieldCodec<std::array<X, N>> {
    static Json Write(const std::array<X, N>& v, const FieldWriter& w) {
        Json out = Json::array();
        for (const X& x : v) out.push_back(FieldCodec<X>::Write(x, w));
        return out;
    }
    static void Read(std::array<X, N>& v, const Json& j, FieldReader& r) {
        if (!j.is_array() || j.size() != N) {
            detail::Expected(("a list of " + std::to_string(N)).c_str(), j);
        }
        for (std::size_t i = 0; i < N; ++i) {
            try {
                FieldCodec<X>::Read(v[i], j[i], r);
            } catch (const FieldError& e) {
                throw FieldError{"element " + std::to_string(i) + ": " + e.message};
            }
        }
    }
};

// --- structs ----------------------------------------------------------------------------------

/// Lists the members of a struct field type once, like a component's Describe.
template <class S>
class StructBuilder {
public:
    struct Member {
        std::string name;
        std::function<Json(const S&, const FieldWriter&)> write;
        std::function<void(S&, const Json&, FieldReader&)> read;
        std::function<void(S&, const S&, const std::function<Object*(Object*)>&)> copy;
    };
    template <class M>
    StructBuilder& Field(std::string name, M S::*member);
    std::vector<Member> members;
};

template <class S>
const std::vector<typename StructBuilder<S>::Member>& StructMembers() {
    static const std::vector<typename StructBuilder<S>::Member> members = [] {
        StructBuilder<S> b;
        S::Describe(b);
        return std::move(b.members);
    }();
    return members;
}

template <DescribedStruct S>
struct FieldCodec<S> {
    static Json Write(const S& s, const FieldWriter& w) {
        Json out = Json::object();
        for (const auto& m : StructMembers<S>()) out[m.name] = m.write(s, w);
        return out;
    }
    static void Read(S& s, const Json& j, FieldReader& r) {
        if (!j.is_object()) detail::Expected("an object of fields", j);
        const auto& members = StructMembers<S>();
        for (auto it = j.begin(); it != j.end(); ++it) {
            const auto m = std::find_if(members.begin(), members.end(),
                                        [&](const auto& x) { return x.name == it.key(); });
            if (m == members.end()) throw FieldError{"unknown member \"" + it.key() + "\""};
            try {
                m->read(s, it.value(), r);
            } catch (const FieldError& e) {
                throw FieldError{it.key() + ": " + e.message};
            }
        }
    }
};

}  // namespace engine
