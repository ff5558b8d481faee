/*
 * Registers the text asset class and the loaders that turn content files into resources by
 * extension: text kinds keep the file's bytes as they are, and a described resource is built from
 * JSON that names its own class.
 */
#include "engine/assets/bindings.h"

#include "engine/assets/template_reader.h"
#include "engine/assets/text_asset.h"
#include "engine/core/describe.h"

namespace engine {
namespace {

std::shared_ptr<Resource> ReadText(const ResourceFile& file) {
  auto text = std::make_shared<TextAsset>();
  text->bytes = file.bytes;
  return text;
}

std::shared_ptr<Resource> ReadDescribed(const ResourceFile& file) {
  std::shared_ptr<Object> object;
  file.ReadJson([&](const DataReader& data) {
    const TypeInfo* type = TypeInfo::Find(data["type"].Text());
    // The class must be a Resource that can be created, which also makes the unchecked cast at the
    // end valid. The error is raised on the type field, so that it points there.
    if (!type || !type->IsA(kTypeOf<Resource>) || !type->create) data["type"].Fail("there is no such resource class");
    object = type->create();
    data.Fields(type, object.get(), "type");
  });
  return std::static_pointer_cast<Resource>(object);
}

}  // namespace

void RegisterAssetTypes(Types& types) {
  types.Class<TextAsset, Resource>("Engine.TextAsset")
      .Property("text", &TextAsset::text)
      .Property("bytes", [](TextAsset& self) { return Bytes::Make(self.bytes); });

  RegisterLoader({std::string(kTemplateExtension), &ReadTemplate});
  RegisterLoader({std::string(kSceneExtension), &ReadScene});
  RegisterLoader({".data.json", &ReadDescribed});
  RegisterLoader({.extension = ".lua", .load = &ReadText, .extensionInName = true});
  for (const char* extension : {".txt", ".json", ".bytes"}) RegisterLoader({extension, &ReadText});
}

}  // namespace engine
