/*
 * Turns the JSON of a template or scene into a tree of nodes, entirely within the reader's
 * constructor. The first pass creates nodes and components and queues each listed component with
 * its JSON; the second fills in the queued fields. While fields are read, references come back to
 * the reader as DataLinks: resources go on to the file's own links, nodes and components are
 * looked up in the new tree. Bad content throws, so no half-read template is handed out.
 */
#include "engine/assets/template_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/data.h"
#include "engine/core/text.h"
#include "engine/world/cloner.h"
#include "engine/world/layers.h"
#include "engine/world/ui_rect.h"

namespace engine {
namespace {

// Templates that start from other templates could otherwise multiply without bound.
constexpr int kMostCopiedNodes = 100'000;

// Compares from the last name upwards through the parents: "Panel/Icon" fits a node Icon whose
// parent is Panel. Running out of parents before names is no match.
bool PathEndsWith(const Node* node, std::span<const std::string> names) {
  for (auto name = names.rbegin(); name != names.rend(); ++name, node = node->parent().get()) {
    if (!node || node->name != *name) return false;
  }
  return true;
}

/// The node that a path leads to from `top`, or else the only one of the tree whose own path ends that way.
Node& FindByName(Node& top, std::string_view path) {
  // A path that leads down from `top` wins at once, even when nodes deeper in the tree have the
  // same name. Only the search below demands a single match.
  if (const Ref<Node> direct = top.FindChild(path)) return *direct;
  const std::vector<std::string> names = Split(path, "/");
  std::vector<Node*> matches;
  top.ForEachInTree([&](Node& node) {
    if (PathEndsWith(&node, names)) matches.push_back(&node);
  });
  if (matches.size() == 1) return *matches[0];
  throw ContentError(fmt::format("{} node is called '{}'", matches.empty() ? "no" : "more than one", path));
}

Node& Walk(Node& start, std::string_view path) {
  Ref<Node> node = start;
  for (const std::string& step : Split(path, "/")) {
    // "../Icon" goes to the parent and then to its child Icon. The check follows each step, so a
    // missing node is never stepped from.
    if (step != ".") node = step == ".." ? node->parent() : node->FindChild(step);
    if (!node) throw ContentError(fmt::format("'{}' leads to no node", path));
  }
  return *node;
}

const TypeInfo& ReadComponentType(const DataReader& name) {
  const TypeInfo* type = TypeInfo::Find(name.Text());
  if (!type || type->kind != TypeInfo::Kind::Component || !type->create) {
    name.Fail("there is no component '" + name.Text() + "'");
  }
  return *type;
}

/// Builds all nodes and components first and reads the fields afterwards, so that a field can refer to any of them.
class TemplateReader final : public DataLinks {
 public:
  TemplateReader(const ResourceFile& file, bool isScene)
      : files_(file.links), document_(ParseJson(file.bytes)), result_(std::make_shared<Template>(file.name)) {
    const DataReader top(document_, "", *this);
    if (isScene) {
      top.AllowOnly({"nodes"});
      ReadChildren(result_->root(), top["nodes"]);
    } else {
      ReadNewNode(result_->root(), top);
    }
    // The second pass. It must wait for the whole tree, since a field may refer to a node that
    // comes later in the document.
    for (const auto& [component, data] : components_) {
      // Paths that begin with "." start at the node that holds the component being read.
      current_ = &component->node();
      data.Fields(&component->typeInfo(), static_cast<Object*>(component.get()), "type");
    }
  }

  std::shared_ptr<Template> result() const { return result_; }

 private:
  std::shared_ptr<Resource> LoadResource(std::string_view reference, const TypeInfo& wanted) override {
    return files_.LoadResource(reference, wanted);
  }

  Object& FindObject(std::string_view reference, bool (*wanted)(const Object&)) override {
    const std::size_t colon = reference.find(':');
    Node& node = FindNode(reference.substr(0, colon));
    // Without a colon the node itself is tried first, then its components in order. With one, as
    // in "Icon:Engine.AudioSource", only components of that type are considered, and the first
    // that the field accepts is taken.
    if (colon == reference.npos && wanted(node)) return node;

    const TypeInfo* named = colon == reference.npos ? kTypeOf<Component> : TypeInfo::Find(reference.substr(colon + 1));
    for (const auto& component : node.components()) {
      if (component->typeInfo().IsA(named) && wanted(*component)) return *component;
    }
    throw ContentError(fmt::format("'{}' has no component of the field's type", reference));
  }

  Node& FindNode(std::string_view path) const {
    // "/" starts at the root and "." at the current node; any other path is searched for by name
    // in the whole tree, not just below the current node.
    if (path.starts_with('/')) return Walk(result_->root(), path);
    return path.starts_with('.') ? Walk(*current_, path) : FindByName(result_->root(), path);
  }

  void ReadNewNode(Node& node, const DataReader& data) {
    // The copy comes first, so that what this JSON says itself overrides what it inherits.
    if (data.Has("from")) StartFrom(node, data["from"]);
    ReadNode(node, data);
  }

  void StartFrom(Node& node, const DataReader& reference) {
    const auto source = Read<std::shared_ptr<Template>>(reference);
    if (!source) reference.Fail("expected a template or a model");
    // The count runs over the whole document and is checked before copying. With a source of
    // 40,000 nodes used three times it reaches 120,000, and the third use fails.
    source->root().ForEachInTree([this](const Node&) { ++copiedNodes_; });
    if (copiedNodes_ > kMostCopiedNodes) reference.Fail("the template has too many nodes");

    // A node that has a name already keeps it through the copy. One from ReadChildren starts with
    // an empty name and is left with what the copy gives it, unless its JSON has a "name".
    const std::string ownName = node.name;
    Cloner cloner;
    cloner.CopyShape(source->root(), node);
    cloner.CopyFields();
    if (!ownName.empty()) node.name = ownName;
  }

  void ReadNode(Node& node, const DataReader& data) {
    data.AllowOnly({"name", "tag", "layer", "active", "position", "rotation", "scale", "rect", "from", "components",
                    "children", "patches"});
    if (data.Has("name")) node.name = data["name"].Text();
    if (data.Has("tag")) node.tag = data["tag"].Text();
    if (data.Has("layer")) node.SetLayer(ReadLayer(data["layer"]));
    if (data.Has("active")) node.SetActive(data["active"].Bool());
    ReadPose(node, data);
    if (data.Has("components")) ReadComponents(node, data["components"]);
    // Patches are looked up before this JSON's own children are added, so a new child cannot make
    // a patch's path ambiguous.
    if (data.Has("patches")) ReadPatches(node, data["patches"]);
    if (data.Has("children")) ReadChildren(node, data["children"]);
  }

  static void ReadPose(Node& node, const DataReader& data) {
    // The UiRect has to be there before the transform is fetched, because the last step reads the
    // rect's fields into that same object as a UiRect.
    if (data.Has("rect") && !node.rect()) node.AddComponent<UiRect>().SetAnchoredPosition({});
    Transform& pose = node.transform();
    if (data.Has("position")) pose.SetLocalPosition(Read<Vector3>(data["position"]));
    if (data.Has("rotation")) pose.SetLocalRotation(Read<Quaternion>(data["rotation"]));
    if (data.Has("scale")) pose.SetLocalScale(Read<Vector3>(data["scale"]));
    if (data.Has("rect")) data["rect"].Fields(kTypeOf<UiRect>, static_cast<Object*>(&pose));
  }

  void ReadComponents(Node& node, const DataReader& list) {
    // Taken before anything is added, so that an entry can only reuse a component that the node
    // had before this list. If it had one AudioSource and the list has two, the first entry
    // changes that one and the second adds another.
    std::vector<Ref<Component>> inherited = node.GetComponents<Component>();
    for (const DataReader& data : list.Items()) {
      const TypeInfo& type = ReadComponentType(data["type"]);
      const auto same =
          std::ranges::find_if(inherited, [&](const auto& had) { return had && &had->typeInfo() == &type; });
      // Emptying the slot keeps a later entry of the same type from claiming the component again.
      components_.emplace_back(same != inherited.end() ? std::exchange(*same, nullptr) : node.AddComponent(type), data);
    }
  }

  void ReadPatches(Node& node, const DataReader& patches) {
    for (const std::string& path : patches.Keys()) {
      const DataReader patch = patches[path];
      if (patch.Has("from")) patch.Fail("a patch cannot start from another template");
      ReadNode(Patched(node, path, patch), patch);
    }
  }

  // Repeats a failed lookup through the patch's reader, so that the error belongs to the patch and
  // not just to a path.
  static Node& Patched(Node& node, const std::string& path, const DataReader& patch) {
    try {
      return FindByName(node, path);
    } catch (const ContentError& error) {
      patch.Fail(error.what());
    }
  }

  void ReadChildren(Node& node, const DataReader& list) {
    for (const DataReader& data : list.Items()) ReadNewNode(Template::AddNode(node, ""), data);
  }

  DataLinks& files_;
  const Json document_;
  const std::shared_ptr<Template> result_;
  // In reading order. A component reached by two patches is listed twice, and the later patch has
  // the last word on a field that both set.
  std::vector<std::pair<Ref<Component>, DataReader>> components_;
  Ref<Node> current_;  ///< The node whose component is being read.
  int copiedNodes_ = 0;
};

}  // namespace

std::shared_ptr<Resource> ReadTemplate(const ResourceFile& file) { return TemplateReader(file, false).result(); }

std::shared_ptr<Resource> ReadScene(const ResourceFile& file) { return TemplateReader(file, true).result(); }

}  // namespace engine
