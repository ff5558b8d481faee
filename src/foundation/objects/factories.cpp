/*
 * Builds engine objects from loosely typed values: a node with a list of components, or a material
 * from another material or a shader. Both methods check their arguments before they make anything,
 * and report bad ones by throwing.
 */
#include "foundation/objects/factories.h"

namespace GameCore::FactoryExt {
namespace {

const engine::TypeInfo& ComponentType(const engine::Value& name) {
  const engine::TypeInfo* type = engine::TypeInfo::Find(name.text());
  if (!type || type->kind != engine::TypeInfo::Kind::Component) {
    throw engine::CastError(name.text() + " is no type of component");
  }
  return *type;
}

}  // namespace

engine::Ref<engine::Node> SceneObjectFactory::CreateTyped(engine::Arguments args) {
  if (args.empty()) return engine::Node::Create();
  std::vector<const engine::TypeInfo*> types;
  // The names are all resolved before the node is created, so a bad one throws while there is no
  // half-built node to clean up.
  for (const engine::Value& name : args.subspan(1)) types.push_back(&ComponentType(name));

  engine::Ref<engine::Node> object = engine::Node::Create(args.front().text());
  for (const engine::TypeInfo* type : types) object->AddComponent(*type);
  return object;
}

std::shared_ptr<engine::Material> MaterialFactory::CreateTyped(engine::Arguments args) {
  using engine::Material;
  if (args.size() != 1) throw engine::Error("[MaterialFactory] 必须1个参数(Material or Shader)");
  const engine::Value& source = args.front();
  if (source.isNil()) engine::ThrowNullReference();
  // The test is on the run-time type, so an object of a derived class passes too, and is copied as
  // a plain Material.
  if (const auto* material = dynamic_cast<Material*>(source.object())) return std::make_shared<Material>(*material);
  if (auto* shader = dynamic_cast<engine::Shader*>(source.object())) {
    return std::make_shared<Material>(engine::Object::Share(*shader));
  }
  throw engine::ArgumentError("args[0]: " + source.TypeName());
}

}  // namespace GameCore::FactoryExt
