#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/core/type_info.h"
#include "shell/assets/asset_type.h"

namespace Core::Asset {

/// The key of a record and of a manifest entry. Case counts, and the manager asks in lower case.
struct AssetName : engine::Object {
  AssetName(AssetType type, std::string name) : _Type(type), _Name(std::move(name)) {}

  AssetType _Type;
  std::string _Name;
};

/// Hash and equality for maps keyed by AssetType.
struct AssetTypeComparer {
  std::size_t operator()(AssetType type) const { return static_cast<std::size_t>(type); }
  bool operator()(AssetType x, AssetType y) const { return x == y; }
};

/// Hash and equality for maps keyed by AssetName.
struct AssetNameComparer {
  std::size_t operator()(const AssetName& key) const {
    return AssetTypeComparer()(key._Type) ^ std::hash<std::string>()(key._Name);
  }
  bool operator()(const AssetName& x, const AssetName& y) const { return x._Type == y._Type && x._Name == y._Name; }
};

/// A manifest's entry for one bundle.
struct AssetInfo : engine::Object {
  explicit AssetInfo(AssetName name) : _AssetName(std::move(name)) {}

  AssetName _AssetName;
  std::vector<AssetName> _Dependences;  ///< Loaded first, in this order.
  std::string _Hash;                    ///< The file's SHA-256, which also names it.
  std::int64_t _Size = 0;

  // These are not in the file.
  bool IsPatch = false;
  engine::MaybeText LoadPath;
  /// The downloaded bundle, where it could not be saved: it serves from memory for the rest of the run, and the next
  /// start fetches it again.
  std::shared_ptr<const std::string> Unsaved;
};

/// How the assets of one type are loaded.
struct AssetDefine : engine::Object {
  AssetDefine(std::string type, bool isCache, bool isGroup)
      : _Type(std::move(type)), _IsCache(isCache), _IsGroup(isGroup) {}

  /// The class that `_Type` names.
  const engine::TypeInfo& kind() const { return engine::Require(engine::TypeInfo::Find(_Type)); }

  std::string _Type;  ///< The class of resource that is asked of the bundle.
  bool _IsCache;      ///< Never unloaded.
  bool _IsGroup;      ///< The bundle holds many objects.
};

}  // namespace Core::Asset
