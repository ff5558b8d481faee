/*
 * Joins a parsed shader source with its programs, and finds shaders by name: first among those
 * built into the engine, then in the app's built-in resources.
 */
#include "engine/render/shader.h"

#include "engine/assets/library.h"
#include "engine/render/gl/shader_programs.h"
#include "engine/render/graphics.h"
#include "engine/render/shader_source.h"

namespace engine {
namespace {

constexpr EmbeddedShader kBuiltIn[] = {
#include "built_in_shaders.inc"
};

struct BuiltInShaders {
  BuiltInShaders() {
    for (const EmbeddedShader& file : kBuiltIn) all.push_back(std::make_shared<Shader>(file.text));
  }

  std::vector<std::shared_ptr<Shader>> all;
};

}  // namespace

// `source_` is declared before `programs_` and so is built first, which the reference passed to
// ShaderPrograms needs.
Shader::Shader(std::string_view text)
    : source_(std::make_unique<ShaderSource>(ShaderSource::Parse(text))),
      programs_(std::make_unique<ShaderPrograms>(*source_)) {
  name = source_->name;
}

// Defined here because the header only forward-declares the types that the two unique_ptrs delete.
Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  std::vector<std::shared_ptr<Shader>>& builtIn = State<BuiltInShaders>().all;
  for (std::size_t i = 0; i < builtIn.size(); ++i) {
    if (builtIn[i]->source().name != name) continue;
    // Index i means the same shader in both arrays, so a destroyed one is parsed again from its
    // own text.
    if (!builtIn[i]->alive()) builtIn[i] = std::make_shared<Shader>(kBuiltIn[i].text);
    return builtIn[i];
  }
  return LoadBuiltIn<Shader>("Shaders/" + std::string(name));
}

bool Shader::HasProperty(ShaderKey property) const { return source_->FindProperty(property) != nullptr; }

int Shader::passCount() const {
  return static_cast<int>(source_->LevelFor(State<Graphics>().maximumShaderLod).passes.size());
}

int Shader::queue() const { return source_->queue; }

bool Shader::isSupported() const { return alive() && !programs_->failed(); }

}  // namespace engine
