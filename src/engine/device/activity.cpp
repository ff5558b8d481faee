/*
 * Queues a message by node name and delivers it to the node's components when the queue runs it.
 */
#include "engine/device/activity.h"

#include "engine/core/log.h"
#include "engine/core/type_info.h"
#include "engine/world/world.h"

namespace engine {

void SendNativeMessage(std::string node, std::string method, std::optional<Value> argument) {
  World::Current().Post([node = std::move(node), method = std::move(method), argument = std::move(argument)] {
    bool heard = false;
    if (const Ref<Node> receiver = Node::Find(node)) {
      for (const Ref<Component>& component : receiver->GetComponents<Component>()) {
        // Every component is tried, even after one has answered. The handle is tested first
        // because an earlier handler may have destroyed it.
        heard |= component && CallByName(*component, method, argument ? Arguments(&*argument, 1) : Arguments());
      }
    }
    if (!heard) LogError("Nothing on '" + node + "' takes the native message " + method);
  });
}

}  // namespace engine
