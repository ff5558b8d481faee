/*
 * Describes the math types to scripts: vectors, the quaternion, colours, shapes and random
 * numbers. Arithmetic and Vector take a description, add the members that several types share and
 * hand it back, so that the Register functions can chain on what is particular to a type.
 * Operators go under Lua's metamethod names, such as __add for + and __unm for the unary minus.
 */
#include "engine/math/bindings.h"

#include "engine/core/describe.h"
#include "engine/core/format.h"
#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/math/shapes.h"

namespace engine {
namespace {

/// What vectors and colours have in common.
template <class V>
Description<V> Arithmetic(Description<V> type) {
  // The number may stand on either side of *: the method takes v * s, and the static of the same
  // name takes s * v. Division multiplies by the reciprocal, so v / 4 is v * 0.25, and dividing by
  // zero gives infinities or NaN instead of an error.
  return type.Method("__add", [](V a, V b) { return a + b; })
      .Method("__sub", [](V a, V b) { return a - b; })
      .Method("__mul", [](V v, float s) { return v * s; })
      .Static("__mul", [](float s, V v) { return v * s; })
      .Method("__div", [](V v, float s) { return v * (1 / s); })
      .Method("__unm", [](V v) { return v * -1.f; })
      .Method("__eq", [](V a, V b) { return a == b; })
      .Static("Lerp", [](V from, V to, float t) { return Lerp(from, to, t); });
}

// Needs a V with x, y, magnitude and sqrMagnitude, and a Dot and a Distance that accept it. The
// components after y are left to the caller, since Vector2 has none.
template <class V>
Description<V> Vector(Description<V> type) {
  return Arithmetic(type)
      .Property("x", &V::x)
      .Property("y", &V::y)
      .Property("magnitude", &V::magnitude)
      .Property("sqrMagnitude", &V::sqrMagnitude)
      .Static("Dot", [](V a, V b) { return Dot(a, b); })
      .Static("Distance", [](V a, V b) { return Distance(a, b); });
}

void RegisterVectors(Types& types) {
  // Angle is overloaded in C++, so its bare address would be ambiguous; Overload picks one
  // function by its parameter types.
  Vector(types.Struct<Vector2>("Engine.Vector2"))
      .Constructor<float, float>({0, 0})
      .Property("normalized", &Vector2::normalized)
      .StaticProperty("zero", &Vector2::Zero)
      .StaticProperty("one", &Vector2::One)
      .Static("Angle", Overload<Vector2, Vector2>(&Angle))
      .Method("__tostring", [](Vector2 v) { return Format("({0}, {1})", v.x, v.y); });

  Vector(types.Struct<Vector3>("Engine.Vector3"))
      .Constructor<float, float, float>({0, 0, 0})
      .Property("z", &Vector3::z)
      .Property("normalized", &Vector3::normalized)
      .StaticProperty("zero", &Vector3::Zero)
      .StaticProperty("one", &Vector3::One)
      .StaticProperty("right", &Vector3::Right)
      .StaticProperty("up", &Vector3::Up)
      .StaticProperty("forward", &Vector3::Forward)
      .Static("Cross", &Cross)
      .Static("Angle", Overload<Vector3, Vector3>(&Angle))
      .Static("MoveTowards", Overload<Vector3, Vector3, float>(&MoveTowards))
      .Method("__tostring", [](Vector3 v) { return Format("({0}, {1}, {2})", v.x, v.y, v.z); });

  // Has no normalized, zero or one, unlike the two smaller vectors.
  Vector(types.Struct<Vector4>("Engine.Vector4"))
      .Constructor<float, float, float, float>({0, 0, 0, 0})
      .Property("z", &Vector4::z)
      .Property("w", &Vector4::w)
      .Method("__tostring", [](Vector4 v) { return Format("({0}, {1}, {2}, {3})", v.x, v.y, v.z, v.w); });
}

void RegisterQuaternion(Types& types) {
  // Does not go through Arithmetic, so scripts get no sum or scaling of quaternions. The two __mul
  // overloads take a quaternion, to combine rotations, and a vector, to rotate it. The
  // constructor's values 0, 0, 0, 1 are the identity, whereas four zeros would be no rotation at
  // all.
  types.Struct<Quaternion>("Engine.Quaternion")
      .Constructor<float, float, float, float>({0, 0, 0, 1})
      .Property("x", &Quaternion::x)
      .Property("y", &Quaternion::y)
      .Property("z", &Quaternion::z)
      .Property("w", &Quaternion::w)
      .Property("eulerAngles", &Quaternion::eulerAngles)
      .Property("inverse", &Quaternion::inverse)
      .StaticProperty("identity", &Quaternion::Identity)
      .Static("Euler", Overload<Vector3>(&Quaternion::Euler))
      .Static("Euler", Overload<float, float, float>(&Quaternion::Euler))
      .Static("AngleAxis", &Quaternion::AngleAxis)
      .Static("LookRotation", &Quaternion::LookRotation, {Vector3::Up()})
      .Static("Angle", Overload<Quaternion, Quaternion>(&Angle))
      .Static("Slerp", &Slerp)
      .Method("__mul", Overload<Quaternion>(&Quaternion::operator*))
      .Method("__mul", Overload<Vector3>(&Quaternion::operator*))
      .Method("__eq", &Quaternion::operator==)
      .Method("__tostring", [](Quaternion q) { return Format("({0}, {1}, {2}, {3})", q.x, q.y, q.z, q.w); });
}

void RegisterColor(Types& types) {
  // Adds a third __mul to the two from Arithmetic: colour times colour, besides scaling by a
  // number on either side. The last of the constructor's values is an alpha of 1, which is opaque.
  Arithmetic(types.Struct<Color>("Engine.Color"))
      .Constructor<float, float, float, float>({0, 0, 0, 1})
      .Property("r", &Color::r)
      .Property("g", &Color::g)
      .Property("b", &Color::b)
      .Property("a", &Color::a)
      .StaticProperty("white", &Color::White)
      .StaticProperty("black", &Color::Black)
      .StaticProperty("clear", &Color::Clear)
      .Static("FromHtml", &Color::FromHtml)
      .Method("__mul", Overload<Color>(&Color::operator*))
      .Method("__tostring", [](Color c) { return Format("RGBA({0:f3}, {1:f3}, {2:f3}, {3:f3})", c.r, c.g, c.b, c.a); });
}

void RegisterShapes(Types& types) {
  // Of the three shapes, only Rect can be compared with __eq.
  types.Struct<Rect>("Engine.Rect")
      .Constructor<float, float, float, float>()
      .Property("x", &Rect::x)
      .Property("y", &Rect::y)
      .Property("width", &Rect::width)
      .Property("height", &Rect::height)
      .Property("size", &Rect::size)
      .Property("center", &Rect::center)
      .Method("Contains", &Rect::Contains)
      .Method("__eq", &Rect::operator==);

  types.Struct<Bounds>("Engine.Bounds")
      .Constructor<Vector3, Vector3>()
      .Property("center", &Bounds::center)
      .Property("size", &Bounds::size)
      .Property("min", &Bounds::min)
      .Property("max", &Bounds::max)
      .Method("Contains", &Bounds::Contains);

  types.Struct<Ray>("Engine.Ray")
      .Constructor<Vector3, Vector3>()
      .Property("origin", &Ray::origin)
      .Property("direction", &Ray::direction)
      .Method("PointAt", &Ray::PointAt);
}

}  // namespace

void RegisterMathTypes(Types& types) {
  RegisterVectors(types);
  RegisterQuaternion(types);
  RegisterColor(types);
  RegisterShapes(types);

  // The float and int overloads of Random::Range get a name each, so a script chooses the kind by
  // name and not by how its numbers are written.
  types.Statics("Engine.Random")
      .StaticProperty("value", &Random::Value)
      .Static("Range", Overload<float, float>(&Random::Range))
      .Static("RangeInt", Overload<int, int>(&Random::Range));
}

}  // namespace engine
