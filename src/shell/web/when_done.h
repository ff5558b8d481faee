#pragma once

#include "engine/net/web_request.h"
#include "engine/world/routine.h"

namespace Tools::Web {

/// The routine that waits for `request` and then calls `then(const engine::WebRequest&)`.
template <class Then>
engine::Routine WhenDone(std::shared_ptr<engine::WebRequest> request, Then then) {
  co_await request;
  then(std::as_const(*request));
}

}  // namespace Tools::Web
