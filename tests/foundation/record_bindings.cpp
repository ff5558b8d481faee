/*
 * Builds filled Angler records and describes their class to the engine on the first call, which is
 * the only one to find no type entry yet.
 */
#include "engine/core/describe.h"
#include "foundation/records.h"

std::shared_ptr<Angler> MakeAngler(int level, engine::MaybeText name, bool vip) {
  if (!engine::kTypeOf<Angler>) {
    engine::Types()
        .Class<Angler>("Client.Angler")
        .Property("level", &Angler::level)
        .Property("name", &Angler::name)
        .ReadOnly("vip", &Angler::vip)
        .Property("scores", &Angler::scores)
        .Property("friends", &Angler::friends)
        .Property("bag", &Angler::bag)
        .Property("rival", &Angler::rival);
  }
  // Scores, friends, bag and rival keep their defaults for the caller to fill.
  auto angler = std::make_shared<Angler>();
  angler->level = level;
  angler->name = std::move(name);
  angler->vip = vip;
  return angler;
}
