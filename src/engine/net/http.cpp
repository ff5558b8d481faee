#include "engine/net/http.h"

#include "engine/core/context.h"
#include "engine/core/errors.h"
#include "engine/device/settings.h"
#include "engine/net/transfer.h"

namespace engine {

std::string TrustedCertificatesFile() { return State<Settings>().Text("net.caFile"); }

void StreamHttp(const HttpQuery& query, const std::function<void(const HttpHead&)>& onHead,
                const std::function<void(std::string_view)>& onBytes, const std::stop_token& stop) {
  constexpr int kWaitMilliseconds = 20;
  const auto pool = std::make_shared<TransferPool>();
  Transfer transfer(pool, query);
  bool announced = false;
  while (!stop.stop_requested()) {
    pool->Advance();
    const bool answered = transfer.done() && transfer.failure().empty();
    if ((answered || !transfer.received.empty()) && !std::exchange(announced, true)) onHead(transfer.head());
    if (!transfer.received.empty()) onBytes(std::exchange(transfer.received, {}));
    if (answered) return;
    if (transfer.done()) throw IoError(transfer.failure());
    pool->Wait(kWaitMilliseconds);
  }
}

}  // namespace engine
