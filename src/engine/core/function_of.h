/*
 * CalleeOf has Signature work out the parameter list of a callable, and CalleeWith makes a Callee
 * from it: the erased callable, a table of parameter checks, and an Invoke that knows the exact
 * types again. Invoke converts each Value through ConvertFor and wraps what comes back in a Value.
 * A function of an object and a few numbers also gets a PlainCall, which takes raw doubles and
 * writes its result into the caller's memory. AddMember then files the Callee in a TypeInfo.
 */
#pragma once

#include <functional>

#include "engine/core/convert.h"
#include "engine/core/type_info.h"

// Turns a C++ function, lambda or member pointer into a Function. Only this thin step is a template; choosing an
// overload and reporting a wrong call happen once, in Overloads::Call.
namespace engine::detail {

// An empty tag that carries a list of types, so that a function taking it can deduce the pack.
template <class... P>
struct Parameters {};

template <class F>
struct CallOperator;
// Only a const call operator matches, because Invoke calls through a const reference; a mutable
// lambda does not compile here.
template <class R, class C, bool kNoexcept, class... P>
struct CallOperator<R (C::*)(P...) const noexcept(kNoexcept)> {
  using List = Parameters<P...>;
};

/// The parameters of `F`, where the object of a member pointer is a first parameter of type `Self&`.
template <class Self, class F>
struct Signature : CallOperator<decltype(&F::operator())> {};
template <class Self, class R, bool kNoexcept, class... P>
struct Signature<Self, R (*)(P...) noexcept(kNoexcept)> {
  using List = Parameters<P...>;
};
// The object is a Self and not a C, so a method inherited from a base still asks for the type
// being described.
template <class Self, class R, class C, bool kNoexcept, class... P>
struct Signature<Self, R (C::*)(P...) noexcept(kNoexcept)> {
  using List = Parameters<Self&, P...>;
};
template <class Self, class R, class C, bool kNoexcept, class... P>
struct Signature<Self, R (C::*)(P...) const noexcept(kNoexcept)> {
  using List = Parameters<Self&, P...>;
};
// A pointer to a data member takes just the object, and std::invoke then yields the member, which
// makes it usable as a getter.
template <class Self, class M, class C>
requires(!std::is_function_v<M>) struct Signature<Self, M C::*> {
  using List = Parameters<Self&>;
};

template <class P>
constexpr bool kTakesRest = std::same_as<std::remove_cvref_t<P>, Arguments>;

// A rest parameter accepts whatever is left, so its entry stays empty; CalleeWith keeps that entry
// out of the span it hands on.
template <class P>
constexpr Parameter ParameterOf() {
  if constexpr (kTakesRest<P>) {
    return {};
  } else {
    return {&ConvertFor<P>::Accepts, &ConvertFor<P>::Name};
  }
}

template <class... P>
inline constexpr std::array<Parameter, sizeof...(P)> kParameters{ParameterOf<P>()...};

// A rest parameter takes everything from its own position on: at index 2 of five arguments it gets
// the last three. The count is not checked, so there must be at least as many arguments as fixed
// parameters, with defaults already filled in.
template <class P>
decltype(auto) ArgumentAt(Arguments arguments, std::size_t index) {
  if constexpr (kTakesRest<P>) {
    return arguments.subspan(index);
  } else {
    return ConvertFor<P>::From(arguments[index]);
  }
}

template <class F, class List, class Indices>
struct Invoker;
template <class F, class... P, std::size_t... I>
struct Invoker<F, Parameters<P...>, std::index_sequence<I...>> {
  static Value Invoke(const ErasedCallable& erased, [[maybe_unused]] Arguments arguments) {
    const F& function = erased.As<F>();
    if constexpr (std::is_void_v<decltype(std::invoke(function, ArgumentAt<P>(arguments, I)...))>) {
      std::invoke(function, ArgumentAt<P>(arguments, I)...);
      return {};
    } else {
      return ToValue(std::invoke(function, ArgumentAt<P>(arguments, I)...));
    }
  }
};

// A bool takes the ordinary way, since the plain one carries its arguments and results as doubles.
template <class P>
constexpr bool kPlainNumber = Number<std::remove_cvref_t<P>> && !std::same_as<std::remove_cvref_t<P>, bool>;

template <class R>
constexpr bool kPlainResult = std::is_void_v<R> || kPlainNumber<R> || ScriptStruct<std::remove_cvref_t<R>>;

// The static_cast to O checks nothing, so the caller must first make sure that the object is of
// the type named in the PlainCall. `numbers` must hold a double for each of N.
template <class F, class O, class... N>
struct PlainInvoker {
  static void Invoke(const ErasedCallable& erased, Object& object, const double* numbers, void* result) {
    Call(erased.As<F>(), static_cast<O&>(object), numbers, result, std::index_sequence_for<N...>());
  }

  template <std::size_t... I>
  static void Call(const F& function, O& object, [[maybe_unused]] const double* numbers, [[maybe_unused]] void* result,
                   std::index_sequence<I...>) {
    using R = decltype(std::invoke(function, object, ConvertFor<N>::From(Value(numbers[I]))...));
    if constexpr (std::is_void_v<R>) {
      std::invoke(function, object, ConvertFor<N>::From(Value(numbers[I]))...);
    } else if constexpr (ScriptStruct<std::remove_cvref_t<R>>) {
      // The bytes of the struct go straight into `result`, which needs room for all of them; for a
      // number it must point to a double, and for a void function it is left untouched.
      const std::remove_cvref_t<R> value = std::invoke(function, object, ConvertFor<N>::From(Value(numbers[I]))...);
      std::memcpy(result, &value, sizeof value);
    } else {
      *static_cast<double*>(result) =
          ToValue(std::invoke(function, object, ConvertFor<N>::From(Value(numbers[I]))...)).number();
    }
  }
};

// The address of the type's pointer, and not the pointer's value, since an address can be part of
// a constant before anything is registered.
template <class R>
constexpr const TypeInfo* const* kStructTypeOf = nullptr;
template <class R>
requires ScriptStruct<std::remove_cvref_t<R>>
constexpr const TypeInfo* const* kStructTypeOf<R> = &kTypeOf<std::remove_cvref_t<R>>;

template <class R>
constexpr PlainCall::Result kPlainResultKind = std::is_void_v<R>                      ? PlainCall::Result::Nothing
                                               : ScriptStruct<std::remove_cvref_t<R>> ? PlainCall::Result::Struct
                                                                                      : PlainCall::Result::Number;

template <class F, class O, class... N>
using PlainResult = std::invoke_result_t<const F&, O&, N...>;

template <class F, class O, class... N>
inline constexpr PlainCall kPlainCall{&PlainInvoker<F, O, N...>::Invoke, &kTypeOf<std::remove_cv_t<O>>, sizeof...(N),
                                      kPlainResultKind<PlainResult<F, O, N...>>,
                                      kStructTypeOf<PlainResult<F, O, N...>>};

/// An object, then a few numbers.
template <class P>
concept PlainObject = std::is_lvalue_reference_v<P> && std::derived_from<std::remove_cvref_t<P>, Object>;
// No numbers at all qualify too, so a getter that takes only its object can have a plain call.
template <class... N>
constexpr bool kPlainNumbers = sizeof...(N) <= PlainCall::kMostNumbers && (kPlainNumber<N> && ...);
template <class P0, class... N>
concept PlainParameters = PlainObject<P0> && kPlainNumbers<N...>;

/// The quicker way into a function of an object and numbers, or null for any other.
template <class F, class... P>
constexpr const PlainCall* PlainCallOf(Parameters<P...>) {
  return nullptr;
}
// Preferred over the general overload when the parameters fit. The result type is looked at only
// then, and one that is neither void, a number nor a script struct still gives null.
template <class F, class P0, class... N>
requires PlainParameters<P0, N...>
constexpr const PlainCall* PlainCallOf(Parameters<P0, N...>) {
  using O = std::remove_reference_t<P0>;
  if constexpr (kPlainResult<PlainResult<F, O, N...>>) return &kPlainCall<F, O, N...>;
  return nullptr;
}

/// A Function without its defaults: cheap to make and to drop, which keeps long member lists quick to compile.
struct Callee {
  Value (*invoke)(const ErasedCallable&, Arguments);
  ErasedCallable callable;
  // Views the static table in kParameters, so it stays valid after the Callee is gone. A rest
  // parameter is not among them.
  std::span<const Parameter> parameters;
  bool variadic;
  bool givesResult;
  const PlainCall* plain;
};

// The rest parameter must come last, because the span is shortened at its end: an object, a double
// and Arguments give two entries, with `variadic` set.
template <class F, class... P>
Callee CalleeWith(const F& function, Parameters<P...> parameters) {
  constexpr bool kVariadic = (kTakesRest<P> || ...);
  return {&Invoker<F, Parameters<P...>, std::index_sequence_for<P...>>::Invoke,
          ErasedCallable(function),
          {kParameters<P...>.data(), sizeof...(P) - kVariadic},
          kVariadic,
          !std::is_void_v<std::invoke_result_t<const F&, P...>>,
          PlainCallOf<F>(parameters)};
}

template <class Self, class F>
Callee CalleeOf(const F& function) {
  return CalleeWith(function, typename Signature<Self, F>::List());
}

// Decides where AddMember files a function. A Handler is listed among the methods but marked as
// not for scripts; the static roles have no object as their first parameter.
enum class Role { Method, Static, Handler, Getter, Setter, StaticGetter, StaticSetter };

void AddMember(TypeInfo& type, Role role, std::string_view name, const Callee& callee,
               std::initializer_list<Value> defaults = {});
void AddField(TypeInfo& type, std::string_view name, const ErasedCallable& access, decltype(FieldInfo::read) read,
              decltype(FieldInfo::copy) copy);
void AddConstant(TypeInfo& type, std::string_view name, const Value& value);
/// The description of a base class, which must have been registered already.
const TypeInfo* BaseOf(const TypeInfo& type, const TypeInfo* base);

}  // namespace engine::detail
