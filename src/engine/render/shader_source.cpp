/*
 * Parses the text of a .glsl file into properties, keywords and levels of passes, with separate
 * vertex and fragment text for each pass. Parser goes through the lines in order: a directive
 * changes its state, and any other line is appended to the text that `current` and `stage_`
 * select. Declarations are put in front at the end, once all properties are known. LevelFor relies
 * on the order in which the parser has sorted the levels.
 */
#include "engine/render/shader_source.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "engine/core/errors.h"
#include "engine/core/parse.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr EmbeddedShader kSnippets[] = {
#include "shader_snippets.inc"
};

using Words = std::span<const std::string>;
using Kind = ShaderProperty::Kind;

template <class T>
struct Choice {
  std::string_view word;
  T value;
};

constexpr Choice<bool> kSwitch[] = {{"on", true}, {"off", false}};
constexpr Choice<ShaderPass::Blend> kBlends[] = {{"off", ShaderPass::Blend::Off},
                                                 {"alpha", ShaderPass::Blend::Alpha},
                                                 {"additive", ShaderPass::Blend::Additive},
                                                 {"premultiplied", ShaderPass::Blend::Premultiplied},
                                                 {"multiply", ShaderPass::Blend::Multiply}};
constexpr Choice<ShaderPass::Cull> kCulls[] = {
    {"back", ShaderPass::Cull::Back}, {"front", ShaderPass::Cull::Front}, {"off", ShaderPass::Cull::Off}};
constexpr Choice<int> kQueues[] = {{"background", DrawOrder::kBackground},
                                   {"opaque", DrawOrder::kOpaque},
                                   {"transparent", DrawOrder::kTransparent},
                                   {"overlay", DrawOrder::kOverlay}};
constexpr Choice<Vector4> kStandIns[] = {{"white", {1, 1, 1, 1}},
                                         {"black", {0, 0, 0, 1}},
                                         {"gray", {0.5f, 0.5f, 0.5f, 1}},
                                         {"clear", {0, 0, 0, 0}},
                                         {"flat", {0.5f, 0.5f, 1, 1}}};
constexpr Choice<Kind> kKinds[] = {{"float", Kind::Float},
                                   {"vector", Kind::Vector},
                                   {"color", Kind::Color},
                                   {"matrix", Kind::Matrix},
                                   {"texture", Kind::Texture}};

const std::string& Only(Words words) {
  if (words.size() != 1) throw FormatError("expected one word");
  return words[0];
}

template <class T, std::size_t N>
T Choose(const Choice<T> (&choices)[N], const std::string& word) {
  const auto found = std::ranges::find(choices, word, &Choice<T>::word);
  if (found == std::end(choices)) throw FormatError(fmt::format("unknown word \"{}\"", word));
  return found->value;
}

// Numbers that are left out keep the default: a colour given as "0.5" becomes 0.5, 1, 1, 1. A
// matrix takes no numbers, and a texture takes one word or none.
Vector4 InitialValue(Kind kind, Words words) {
  if (kind == Kind::Texture) return Choose(kStandIns, words.empty() ? "white" : Only(words));
  if (words.size() > (kind == Kind::Float ? 1 : kind == Kind::Matrix ? 0 : 4)) throw FormatError("too many numbers");
  Vector4 value = kind == Kind::Color ? Vector4{1, 1, 1, 1} : Vector4{};
  for (int i = 0; i < std::ssize(words); ++i) value[i] = Parse<float>(words[i]);
  return value;
}

std::string Declaration(const ShaderProperty& property) {
  if (property.kind == Kind::Texture) {
    // `_Tiling` holds the scale in xy and the offset in zw.
    return fmt::format(
        "uniform sampler2D {0}; uniform vec4 {0}_Tiling; uniform vec2 {0}_Texel;\n"
        "vec4 {0}_At(vec2 at) {{ return texture({0}, at * {0}_Tiling.xy + {0}_Tiling.zw); }}\n",
        property.name);
  }
  const char* type = property.kind == Kind::Float ? "float" : property.kind == Kind::Matrix ? "mat4" : "vec4";
  return fmt::format("uniform {} {};\n", type, property.name);
}

/// Reads a file from top to bottom. A level starts as a copy of what the file says before its first level, and a pass
/// as a copy of what its level says before its first pass.
class Parser {
 public:
  ShaderSource Run(std::string_view text) {
    // Read before any level exists, so it lands in `fileStart_` and is copied into each level and
    // pass.
    Include("common");
    Read(text, kOwnFile);
    if (source_.name.empty()) throw ContentError("a shader needs a \"#pragma name\"");
    // A file with neither "lod" nor "pass" still gets level 0, and CloseLevel gives it one pass.
    if (source_.levels.empty()) BeginLevel(0);
    CloseLevel();
    // LevelFor searches by bisection and needs rising order. The sort is stable, so among equal
    // levels within the maximum the last one written wins.
    std::ranges::stable_sort(source_.levels, {}, &ShaderSource::Level::lod);
    for (ShaderSource::Level& level : source_.levels) {
      // Left until now because a property may be declared after a pass has begun, and the pass
      // needs it too.
      for (ShaderPass& pass : level.passes) Complete(pass);
    }
    return std::move(source_);
  }

 private:
  enum class Stage { Both, Vertex, Fragment };
  // The compiler's messages start with one of these, and then the line.
  static constexpr int kOwnFile = 0;
  static constexpr int kSnippet = 1;

  void Read(std::string_view text, int file) {
    int number = 0;
    bool interrupted = true;
    for (const std::string& line : Split(WithoutByteOrderMark(text), "\n")) {
      ++number;
      if (ReadDirective(Trim(line), number)) {
        interrupted = true;
        continue;
      }
      if (std::exchange(interrupted, false)) Append(fmt::format("#line {} {}", number, file));
      Append(line);
      if (stage_ == Stage::Vertex && line.find("void main") != line.npos) current().hasVertexMain = true;
    }
  }

  bool ReadDirective(std::string_view line, int number) {
    // Other lines that begin with #, such as #if and #define, stay in the text. An include inside
    // an #if is therefore carried out whatever the condition.
    if (!line.starts_with("#pragma ") && !line.starts_with("#include ")) return false;
    std::vector<std::string> words = Split(Trim(line.substr(0, line.find("//"))), " ");
    std::erase(words, "");
    try {
      const std::string& subject = At(words, 1);
      if (words[0] == "#include") {
        Include(ReplaceAll(subject, "\"", ""));
      } else {
        Pragma(subject, Words(words).subspan(2));
      }
    } catch (const Error& error) {
      throw ContentError(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
    }
    return true;
  }

  // Name, queue, keywords and properties hold for the whole file wherever they stand. A name not
  // listed here is tried as a kind of property, so a misspelt directive is reported as an unknown
  // word.
  void Pragma(const std::string& name, Words words) {
    // clang-format off
    if (name == "name") source_.name = Join(words, " ");
    else if (name == "queue") source_.queue = Queue(Only(words));
    else if (name == "keywords") AddKeywords(words);
    else if (name == "lod") BeginLevel(Parse<int>(Only(words)));
    else if (name == "pass") BeginPass();
    else if (name == "vertex") stage_ = Stage::Vertex;
    else if (name == "fragment") stage_ = Stage::Fragment;
    else if (name == "blend") current().blend = Choose(kBlends, Only(words));
    else if (name == "cull") current().cull = Choose(kCulls, Only(words));
    else if (name == "depth_write") current().depthWrite = Choose(kSwitch, Only(words));
    else if (name == "depth_test") current().depthTest = Choose(kSwitch, Only(words));
    else if (name == "depth_bias") current().depthBias = Choose(kSwitch, Only(words));
    else AddProperty(Choose(kKinds, name), words);
    // clang-format on
  }

  static int Queue(const std::string& word) {
    const std::optional<int> number = TryParse<int>(word);
    return number ? *number : Choose(kQueues, word);
  }

  // A snippet goes into both stages even when included under "vertex" or "fragment", unless it has
  // stage directives of its own. Restoring the stage keeps those from affecting the lines that
  // follow.
  void Include(const std::string& name) {
    const auto snippet = std::ranges::find(kSnippets, name, &EmbeddedShader::file);
    if (snippet == std::end(kSnippets)) throw FormatError("there is no such snippet");
    const Stage outer = std::exchange(stage_, Stage::Both);
    Read(snippet->text, kSnippet);
    stage_ = outer;
  }

  void AddKeywords(Words names) {
    for (const std::string& name : names) {
      // Repeated names are skipped, so they don't use up the limit.
      if (!source_.HasKeyword(name)) source_.keywords.push_back({name, name});
    }
    if (source_.keywords.size() > ShaderSource::kMostKeywords) throw FormatError("too many keywords");
  }

  void AddProperty(Kind kind, Words words) {
    const std::string& name = At(words, 0);
    if (source_.FindProperty(name)) throw FormatError("that property is declared already");
    source_.properties.push_back({name, name, kind, InitialValue(kind, words.subspan(1))});
  }

  void BeginLevel(int lod) {
    if (!source_.levels.empty()) CloseLevel();
    source_.levels.push_back({lod});
    levelStart_ = fileStart_;
    stage_ = Stage::Both;
  }

  void CloseLevel() {
    // Text under a "lod" without a "pass" becomes the level's single pass, so no level is left
    // empty.
    if (source_.levels.back().passes.empty()) BeginPass();
  }

  void BeginPass() {
    if (source_.levels.empty()) BeginLevel(0);
    // The copy is of the level's beginning, not of the pass before.
    source_.levels.back().passes.push_back(levelStart_);
    stage_ = Stage::Both;
  }

  // Before any level, changes go to what later levels copy; in a level without a pass yet, to what
  // its passes copy; after that, to the newest pass.
  ShaderPass& current() {
    if (source_.levels.empty()) return fileStart_;
    std::vector<ShaderPass>& passes = source_.levels.back().passes;
    return passes.empty() ? levelStart_ : passes.back();
  }

  void Append(std::string_view line) {
    if (stage_ != Stage::Fragment) current().vertex.append(line) += '\n';
    if (stage_ != Stage::Vertex) current().fragment.append(line) += '\n';
  }

  // The word `varying` becomes an output in the vertex text and an input in the fragment text. The
  // lines put in front don't shift the compiler's line numbers, which #line sets.
  void Complete(ShaderPass& pass) const {
    std::string head = "precision highp float;\nprecision highp int;\n";
    for (const ShaderProperty& property : source_.properties) head += Declaration(property);
    pass.vertex.insert(0, head + "#define varying out\n");
    pass.fragment.insert(0, head + "#define varying in\n");
    if (!pass.hasVertexMain) pass.vertex += "void main() { PassOn(inPosition); }\n";
  }

  ShaderSource source_;
  ShaderPass fileStart_, levelStart_;
  Stage stage_ = Stage::Both;
};

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text) { return Parser().Run(text); }

const ShaderProperty* ShaderSource::FindProperty(ShaderKey key) const {
  const auto found = std::ranges::find(properties, key, &ShaderProperty::key);
  return found == properties.end() ? nullptr : &*found;
}

bool ShaderSource::HasKeyword(ShaderKey key) const { return std::ranges::count(keywords, key, &Keyword::key) > 0; }

// With levels 0, 200 and 400 and a maximum of 300, the search stops at 400 and takes the one
// before, 200. With levels 100 and 300 and a maximum of 50, none comes before, so it takes 100.
const ShaderSource::Level& ShaderSource::LevelFor(int maximumLod) const {
  const auto above = std::ranges::upper_bound(levels, maximumLod, {}, &Level::lod);
  return above == levels.begin() ? *above : *std::prev(above);
}

}  // namespace engine
