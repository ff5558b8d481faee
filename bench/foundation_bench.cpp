/*
 * Times three helpers on inputs built before the measuring starts: joining strings, a round trip
 * through UTF-8 and a search by name through a hierarchy.
 */
#include "allocations.h"
#include "engine/world/world.h"
#include "foundation/objects/engine_utils.h"
#include "foundation/text/string_utils.h"

namespace {

namespace EngineUtils = GameBase::UtilsExt::EngineUtils;
using Utils::StringUtils;

void CombineString(benchmark::State& state) {
  const engine::World world;
  // The four pieces joined below hold 35 + 9 + 64 + 7 = 115 characters.
  const std::string folder = "/home/angler/.local/share/tightline", hash(64, 'a');
  bench::Measure(state,
                 [&] { benchmark::DoNotOptimize(StringUtils::CombineString(folder, "/bundles/", hash, ".bundle")); });
}
BENCHMARK(CombineString);

void Utf8RoundTrip(benchmark::State& state) {
  // 500 letters of one byte and two characters of three: 506 bytes in UTF-8.
  const std::string text = std::string(500, 'a') + "中文";
  bench::Measure(state,
                 [&] { benchmark::DoNotOptimize(StringUtils::DecodeFromUtf8(StringUtils::EncodeToUtf8(text))); });
}
BENCHMARK(Utf8RoundTrip);

void SearchHierarchy(benchmark::State& state) {
  const engine::World world;
  engine::Node& root = engine::Node::Create();
  // The children all hang directly under the root, and none is given the name sought.
  for (int i = 0; i < 200; ++i) engine::Node::Create().SetParent(root);
  bench::Measure(state,
                 [&] { benchmark::DoNotOptimize(EngineUtils::SearchHierarchy(root.transform(), "absent", false)); });
}
BENCHMARK(SearchHierarchy);

}  // namespace
