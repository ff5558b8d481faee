#include "engine/core/object.h"

#include "engine/core/type_info.h"

namespace engine {

void Lifetime::Free() { delete flag_; }

Object::~Object() {
  if (lifetime_.flag_) lifetime_.flag_->alive = false;
}

const Lifetime& Object::lifetime() const {
  // Made on demand, so that an object nobody points at pays nothing.
  if (!lifetime_.flag_) lifetime_.flag_ = new Lifetime::Flag;
  return lifetime_;
}

void Object::Expire() { lifetime().flag_->alive = false; }

const TypeInfo& Object::FindTypeInfo() const {
  type_ = &TypeInfo::Of(*this);
  return *type_;
}

}  // namespace engine
