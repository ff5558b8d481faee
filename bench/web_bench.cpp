/*
 * Measures how fast WithoutSecrets gets through about 4 MB of text, and how much memory is held
 * meanwhile for each byte of input. TextOf builds the text for the shape named by the benchmark,
 * once and outside the timed loop, by repeating a short piece.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "allocations.h"
#include "engine/core/text.h"
#include "shell/web/secrets.h"

namespace {

constexpr std::size_t kTextSize = 4 << 20;

// Appends whole pieces until the size is reached, so the text overshoots by less than one piece,
// which the reserve allows for. The piece must not be empty, or the loop would not end.
std::string Repeated(std::string_view piece) {
  std::string text;
  text.reserve(kTextSize + piece.size());
  while (text.size() < kTextSize) text += piece;
  return text;
}

/// Each "%" once more encoded, as an address inside an address inside an address.
std::string PercentEncoded(std::string text, int times) {
  text = engine::ReplaceAll(engine::ReplaceAll(engine::ReplaceAll(text, "=", "%3D"), "&", "%26"), "/", "%2F");
  // The first encoding is done above, so this adds times - 1 more: "=" is "%3D" after one, "%253D"
  // after two and "%25253D" after three.
  for (int time = 1; time < times; ++time) text = engine::ReplaceAll(text, "%", "%25");
  return text;
}

constexpr std::string_view kFields =
    "order_id=o1234&product_id=gold_60&openid=oK3x9&token=t0pS3cret&sign_type=RSA2&sign=a1b2c3d4&amount=600&";

std::string TextOf(std::string_view shape) {
  if (shape == "json") {
    // Every repeated object ends in a comma, so the closing empty object keeps the array valid
    // JSON.
    return "[" +
           Repeated(R"({"orderId":"o1234","productId":"gold_60","openid":"oK3x9","token":"t0pS3cret",)"
                    R"("info":{"level":12,"tags":["a","b"],"ok":true},"msg":"caught a pike of 3 kg"},)") +
           "{}]";
  }
  if (shape == "fields") return Repeated(kFields);
  if (shape == "encoded") return "cb=" + Repeated(PercentEncoded("https://h/pay?" + std::string(kFields), 16));
  // Any shape not matched above gets the prose.
  return Repeated("The angler walks onto the jetty, casts the line far out and waits for the float to go under. ");
}

/// Masks a logged text of 4 MB of one shape: a JSON answer, fields, fields percent-encoded sixteen times over, prose.
void MaskLoggedText(benchmark::State& state, std::string_view shape) {
  const std::string text = TextOf(shape);
  std::size_t mostHeld = 0;
  for (auto _ : state) {
    // Reset before each call, so that the figure kept is the highest peak of a single call and not
    // a sum over the runs.
    bench::ResetMostHeldBytes();
    benchmark::DoNotOptimize(Tools::Web::WithoutSecrets(text));
    mostHeld = std::max(mostHeld, bench::MostHeldBytes());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["held_per_byte"] = static_cast<double>(mostHeld) / static_cast<double>(text.size());
}
BENCHMARK_CAPTURE(MaskLoggedText, json, "json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MaskLoggedText, fields, "fields")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MaskLoggedText, encoded_fields, "encoded")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MaskLoggedText, prose, "prose")->Unit(benchmark::kMillisecond);

}  // namespace
