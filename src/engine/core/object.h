#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

class TypeInfo;

/// The description of `T`, once it has been registered (see describe.h).
template <class T>
inline const TypeInfo* kTypeOf = nullptr;

/// A counted handle to the flag that says whether an object still lives. Main thread only.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime& other) : flag_(other.flag_) {
    if (flag_) ++flag_->holders;
  }
  Lifetime(Lifetime&& other) noexcept : flag_(std::exchange(other.flag_, nullptr)) {}
  Lifetime& operator=(Lifetime other) noexcept {
    std::swap(flag_, other.flag_);
    return *this;
  }
  ~Lifetime() {
    if (flag_ && --flag_->holders == 0) Free();
  }

  bool alive() const { return flag_ && flag_->alive; }
  /// Tells objects apart, dead ones too, for as long as this handle is held.
  const void* key() const { return flag_; }

 private:
  friend class Object;
  struct Flag {
    std::uint32_t holders = 1;
    bool alive = true;
  };

  void Free();

  Flag* flag_ = nullptr;
};

/// The base of whatever a `Ref` can point at and a script can hold.
///
/// The world owns nodes and components. Every other object that scripts can hold lives in a `std::shared_ptr`.
/// An object that is a plain member of another may be handed to scripts too: they then hold it weakly.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  /// A copy is a new object: handles to the original do not follow it.
  Object(const Object&) : std::enable_shared_from_this<Object>() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  /// False once the object has been destroyed, which may be well before its memory is given back.
  bool alive() const { return !lifetime_.flag_ || lifetime_.flag_->alive; }
  const Lifetime& lifetime() const;

  /// The description of the object's class, or of its nearest described base.
  const TypeInfo& typeInfo() const { return type_ ? *type_ : FindTypeInfo(); }

  /// A share in the ownership of `self`; empty when no `std::shared_ptr` owns it.
  template <class T>
  static std::shared_ptr<T> Share(T& self) {
    auto owner = self.weak_from_this().lock();
    return owner ? std::shared_ptr<T>(std::move(owner), &self) : nullptr;
  }

 protected:
  /// Makes every handle to this object test false.
  void Expire();

 private:
  const TypeInfo& FindTypeInfo() const;

  mutable Lifetime lifetime_;
  mutable const TypeInfo* type_ = nullptr;
};

}  // namespace engine
