#pragma once

#include "engine/core/bytes.h"
#include "engine/world/node.h"
#include "shell/net/net_proto_layer.h"

namespace Net {

/// What NetControl sees of the protocol layer, which this adds to `node`.
class NetAppLayer {
 public:
  explicit NetAppLayer(engine::Node& node) : _protoLayer(node.AddComponent<NetProtoLayer>()) {}

  void ConnectServer(const std::string& host, int port) { _protoLayer->ConnectServer(host, port); }
  void SetConnectBack(ConnectDelegate callback) { _protoLayer->SetConnectBack(std::move(callback)); }
  bool IsConnected() const { return _protoLayer && _protoLayer->IsConnected(); }
  bool IsInitSeed() const { return _protoLayer->IsInitSeed(); }
  void ProcessToc() { _protoLayer->RecvAll(); }

  /// False when there is no connection. True says nothing of what became of the payload.
  bool Send(const std::shared_ptr<engine::Bytes>& payload) {
    if (!IsConnected()) return false;
    if (payload) _protoLayer->Send(payload->data);
    return true;
  }

  void Close(bool resetConnect) {
    if (!_protoLayer) return;
    _protoLayer->SetConnectBack(nullptr);
    _protoLayer->Close(resetConnect);
  }

 private:
  engine::Ref<NetProtoLayer> _protoLayer;
};

}  // namespace Net
