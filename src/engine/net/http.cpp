#include "engine/net/http.h"

#include <fmt/core.h>

#include <chrono>

#include "engine/core/context.h"
#include "engine/core/errors.h"
#include "engine/device/settings.h"
#include "engine/net/transfer.h"

namespace engine {

std::string TrustedCertificatesFile() { return State<Settings>().Text("net.caFile"); }

void StreamHttp(const HttpQuery& query, const std::function<void(const HttpHead&)>& onHead,
                const std::function<void(std::string_view)>& onBytes, const std::stop_token& stop,
                const HttpPatience& patience) {
  using Clock = std::chrono::steady_clock;
  constexpr int kWaitMilliseconds = 20;
  const auto pool = std::make_shared<TransferPool>();
  Transfer transfer(pool, query);
  bool announced = false;
  bool headed = false;
  auto lastNews = Clock::now();
  while (!stop.stop_requested()) {
    pool->Advance();
    const bool answered = transfer.done() && transfer.failure().empty();
    if ((answered || !transfer.received.empty()) && !std::exchange(announced, true)) onHead(transfer.head());
    if (!transfer.received.empty()) {
      onBytes(std::exchange(transfer.received, {}));
      lastNews = Clock::now();
    }
    if (answered) return;
    if (transfer.done()) throw IoError(transfer.failure());
    if (!headed && transfer.head().status != 0) {
      headed = true;
      lastNews = Clock::now();
    }
    const int limit = headed ? patience.pauseMilliseconds : patience.headMilliseconds;
    if (limit > 0 && Clock::now() - lastNews > std::chrono::milliseconds(limit)) {
      throw HttpTimeoutError(fmt::format("the server sent no {} for {} ms", headed ? "more" : "answer", limit));
    }
    pool->Wait(kWaitMilliseconds);
  }
}

}  // namespace engine
