/*
 * Compiles shader passes into OpenGL programs on demand and works out where each uniform's value
 * comes from. Get looks for a program with the same pass and keywords, and otherwise has Build
 * compile, link and list the uniforms. Classify sorts each uniform by name into a built-in, a
 * texture's tiling or texel size, or a material property. Compile and link errors travel as a
 * ContentError up to Get, which logs the first and gives up on the shader.
 */
#include "engine/render/gl/shader_programs.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <array>
#include <cstddef>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/core/text.h"
#include "engine/render/view.h"

namespace engine {
namespace {

using Source = Uniform::Source;

// The offset has a meaning for Source::View alone, where it finds the field in ViewUniforms.
struct BuiltIn {
  std::string_view name;
  Source source;
  std::size_t viewOffset = 0;
};

constexpr BuiltIn kBuiltIns[] = {
    {"objectToWorld", Source::ObjectToWorld},
    {"objectToClip", Source::ObjectToClip},
    {"worldToProjector", Source::WorldToProjector},
    {"shadowMap", Source::ShadowMap},
    {"sceneDepth", Source::SceneDepth},
    {"worldToClip", Source::View, offsetof(ViewUniforms, worldToClip)},
    {"worldToView", Source::View, offsetof(ViewUniforms, worldToView)},
    {"clipToView", Source::View, offsetof(ViewUniforms, clipToView)},
    {"worldToShadow", Source::View, offsetof(ViewUniforms, worldToShadow)},
    {"eyePosition", Source::View, offsetof(ViewUniforms, eyePosition)},
    {"targetSize", Source::View, offsetof(ViewUniforms, targetSize)},
    {"time", Source::View, offsetof(ViewUniforms, time)},
    {"sunDirection", Source::View, offsetof(ViewUniforms, sunDirection)},
    {"sunColor", Source::View, offsetof(ViewUniforms, sunColor)},
    {"highlights", Source::View, offsetof(ViewUniforms, highlights)},
    {"shadowStrength", Source::View, offsetof(ViewUniforms, shadowStrength)},
    {"ambientSky", Source::View, offsetof(ViewUniforms, ambientSky)},
    {"ambientGround", Source::View, offsetof(ViewUniforms, ambientGround)},
    {"fogColor", Source::View, offsetof(ViewUniforms, fogColor)},
    {"fogRamp", Source::View, offsetof(ViewUniforms, fogRamp)},
};

Uniform Classify(std::string_view name, int location, unsigned type) {
  for (const BuiltIn& builtIn : kBuiltIns) {
    if (name == builtIn.name) return {location, type, builtIn.source, name, builtIn.viewOffset};
  }
  // "bark_Tiling" becomes the source Tiling with the key "bark". Cutting at the last underscore
  // keeps earlier ones, so "old_bark_Texel" gives "old_bark".
  const std::string_view texture = name.substr(0, name.rfind('_'));
  if (name.ends_with("_Tiling")) return {location, type, Source::Tiling, texture};
  if (name.ends_with("_Texel")) return {location, type, Source::Texel, texture};
  return {location, type, Source::Property, name};
}

std::vector<Uniform> UniformsOf(GLuint program) {
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  std::vector<Uniform> uniforms;
  for (GLint i = 0; i < count; ++i) {
    std::array<char, 256> name{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, name.size(), nullptr, &size, &type, name.data());
    uniforms.push_back(Classify(name.data(), glGetUniformLocation(program, name.data()), type));
  }
  return uniforms;
}

/// Throws the first line of the compiler's or the linker's complaint.
void Check(GLuint object, GLenum step, decltype(glGetShaderiv) getStatus, decltype(glGetShaderInfoLog) getLog) {
  // The queries for shaders and for programs have the same signatures, so the caller passes the
  // pair that fits its object.
  GLint succeeded = GL_FALSE;
  getStatus(object, step, &succeeded);
  if (succeeded) return;
  std::array<char, 512> log{};
  getLog(object, log.size(), nullptr, log.data());
  throw ContentError(Split(Trim(log.data()), "\n")[0]);
}

void Attach(GLuint program, GLenum stage, const std::string& text) {
  const GLuint shader = glCreateShader(stage);
  // Once attached, the shader lives on until the program lets go of it; if Check throws, it is
  // deleted at once.
  const ScopeExit release([shader] { glDeleteShader(shader); });
  const char* characters = text.c_str();
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
  glAttachShader(program, shader);
}

}  // namespace

const ShaderPrograms::Program* ShaderPrograms::Get(Gpu& gpu, const ShaderPass& pass, std::uint32_t keywords) {
  // One failure stops every pass and keyword set of this shader, so a broken one is neither
  // compiled nor reported again at each draw.
  if (failed_) return nullptr;
  for (const Program& program : programs_) {
    // A program whose context is gone has an empty name and is passed over, so a new one gets
    // built. The returned pointer holds until the next program is added, which may move the
    // vector's elements.
    if (program.pass == &pass && program.keywords == keywords && program.name) return &program;
  }
  try {
    return &programs_.emplace_back(Build(gpu, pass, keywords));
  } catch (const ContentError& error) {
    failed_ = true;
    LogError(fmt::format("shader \"{}\" does not compile: {}", source_.name, error.what()));
    return nullptr;
  }
}

ShaderPrograms::Program ShaderPrograms::Build(Gpu& gpu, const ShaderPass& pass, std::uint32_t keywords) const {
  // The version has to be the first line of the source, ahead of the defines.
  std::string head = "#version 300 es\n";
  for (std::size_t i = 0; i < source_.keywords.size(); ++i) {
    // Bit i stands for the i-th keyword in the source's list: 5, binary 101, defines the first and
    // the third.
    if (keywords >> i & 1) head += fmt::format("#define {} 1\n", source_.keywords[i].name);
  }
  // Owns the program from here on, so a throw from Attach or Check deletes it.
  GpuName name(gpu, GpuName::Kind::Program);
  const GLuint program = name.id();
  Attach(program, GL_VERTEX_SHADER, head + pass.vertex);
  Attach(program, GL_FRAGMENT_SHADER, head + pass.fragment);
  glLinkProgram(program);
  Check(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
  return {&pass, keywords, std::move(name), UniformsOf(program)};
}

}  // namespace engine
