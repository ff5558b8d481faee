#include "engine/world/world.h"

#include <fmt/core.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/resource.h"
#include "engine/world/cloner.h"
#include "engine/world/scene_clock.h"

namespace engine {

World::World() {
  // The first states are the last to go, and every other one may use these on its way out.
  Get<Logger>();
  Get<Clock>();
}

World::~World() {
  // Shutting down must not throw, whatever the scripts left behind. What fails is logged, and passes go on for as long
  // as each destroys something; what is left then goes without its hooks.
  std::size_t before = 0;
  do {
    before = nodesDestroyed_;
    try {
      DestroyRoots([](const Node&) { return true; });
      for (const Ref<Node>& inert : std::vector<Ref<Node>>(inertRoots_.view().rbegin(), inertRoots_.view().rend())) {
        if (inert) DestroyNode(*inert);
      }
      std::exchange(posted_, {});
      FinishFrame();
    } catch (...) {
      LogShutDownError(std::current_exception());
    }
  } while (!nodes_.empty() && nodesDestroyed_ != before);
  DropRemainingNodes();
  ClearStates();
}

void World::LogShutDownError(const std::exception_ptr& error) noexcept {
  try {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& known) {
      LogError(std::string("While shutting down: ") + known.what());
    } catch (...) {
      LogError("While shutting down: an error of no known kind");
    }
  } catch (...) {
    // Not even the line could be written.
  }
}

void World::DropRemainingNodes() noexcept {
  posted_.clear();
  remains_.clear();
  if (nodes_.empty()) return;
  try {
    LogError(fmt::format("While shutting down: {} nodes go without their hooks", nodes_.size()));
  } catch (...) {
    // As above.
  }
  for (const auto& node : nodes_) {
    try {
      node->Expire();
      for (const auto& component : node->components()) component->Expire();
    } catch (...) {
      // A lifetime that cannot be made now was never handed out, so nobody can tell.
    }
    node->dying_ = true;
    node->parent_ = nullptr;
    node->children_.Clear();
  }
  roots_.Clear();
  inertRoots_.Clear();
  nodes_.clear();
}

void World::Step(float elapsed) {
  Clock& clock = Get<Clock>();
  clock.Advance(elapsed);
  Get<Logger>().Flush();

  Run(Phase::Input);
  Run(Phase::UiEvents);
  RunPosted();
  Run(Phase::Messages);
  RunStartHooks();
  while (clock.NextFixedStep()) {
    RunHooks(fixedUpdating_, &Component::OnFixedUpdate);
    Run(Phase::FixedUpdate);
    Run(Phase::Physics);
  }
  RunHooks(updating_, &Component::OnUpdate);
  for (const Phase phase : {Phase::Update, Phase::Routines, Phase::Tweens, Phase::Animation}) Run(phase);
  RunHooks(lateUpdating_, &Component::OnLateUpdate);
  for (const Phase phase : {Phase::LateUpdate, Phase::AfterLateUpdate, Phase::Layout, Phase::Render, Phase::Gui,
                            Phase::EndOfFrame, Phase::Present}) {
    Run(phase);
  }
  FinishFrame();
}

void World::Schedule(Phase phase, std::function<void()> task) {
  tasks_[static_cast<std::size_t>(phase)].push_back(std::make_unique<std::function<void()>>(std::move(task)));
}

void World::Post(std::function<void()> task) { posted_.push_back(std::move(task)); }

void World::Run(Phase phase) {
  // By index, since a task may wake a facility that schedules another.
  const auto& tasks = tasks_[static_cast<std::size_t>(phase)];
  for (std::size_t i = 0; i < tasks.size(); ++i) Guarded(*tasks[i]);
}

void World::RunStartHooks() {
  while (!starting_.empty()) RunHooks(starting_, &Component::Start);
}

void World::RunHooks(StableList<Component>& list, void (Component::*hook)()) {
  list.ForEach([hook](Component& component) { Guarded([&] { (component.*hook)(); }); });
}

void World::RunPosted() {
  for (const auto& task : std::exchange(posted_, {})) Guarded(task);
}

void World::FinishFrame() {
  // By index, since a destruction hook may doom something else.
  const float now = Get<Clock>().time();
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    if (doomed_[i].time <= now) DestroyImmediate(std::exchange(doomed_[i].object, nullptr));
  }
  std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.object; });

  // Oldest first, so that a component goes before its node. A destructor may add to the list.
  for (std::size_t i = 0; i < remains_.size(); ++i) std::exchange(remains_[i], nullptr);
  remains_.clear();
}

void World::NotifyFocus(bool focused) {
  for (const Ref<Component>& component : FindComponents<Component>()) {
    if (component && component->created_) Guarded([&] { component->OnFocus(focused); });
  }
}

void World::NotifyQuit() {
  for (const Ref<Component>& component : FindComponents<Component>()) {
    if (component && component->created_) Guarded([&] { component->OnQuit(); });
  }
}

void World::OpenScene(std::string name, const Node& content, LoadSceneMode mode) {
  const int id = ++lastSceneId_;
  if (mode == LoadSceneMode::Single) {
    DestroyRoots([](const Node& root) { return root.scene_ != kKeptScene; });
    scenes_.clear();
    State<SceneClock>().Restart();
  }
  scenes_.push_back({id, std::move(name)});

  Cloner cloner;
  std::vector<Ref<Node>> roots;
  for (const Node* original : content.children()) roots.emplace_back(cloner.CopyShape(*original))->JoinScene(id);
  cloner.CopyFields();

  // Every root counts as active before the first hook runs, so that a hook can use any of them.
  const Activation activation;
  std::vector<Ref<Component>> components;
  for (const Ref<Node>& root : roots) root->MarkActive(components);
  // A scene's component that refuses to be created is the engine's to report.
  Guarded([&] { Component::RefreshAll(components); });
}

bool World::CloseScene(std::string_view name) {
  const Scene* scene = FindScene(name);
  if (!scene) return false;
  const int id = scene->id;
  std::erase_if(scenes_, [id](const Scene& open) { return open.id == id; });
  if (scenes_.empty()) scenes_.push_back({++lastSceneId_, ""});
  DestroyRoots([id](const Node& root) { return root.scene_ == id; });
  return true;
}

const std::string& World::currentSceneName() const { return scenes_.front().name; }

std::vector<Ref<Node>> World::SceneRoots(std::string_view name) const {
  std::vector<Ref<Node>> roots;
  const Scene* scene = FindScene(name);
  for (Node* root : roots_.view()) {
    if (scene && root->scene_ == scene->id) roots.emplace_back(root);
  }
  return roots;
}

const World::Scene* World::FindScene(std::string_view name) const {
  const auto found = std::ranges::find(scenes_, name, &Scene::name);
  return found == scenes_.end() ? nullptr : &*found;
}

std::size_t World::nodeCount() const {
  return std::ranges::count_if(nodes_, [](const auto& node) { return !node->inert_; });
}

Node& World::NewNode(std::string name, Node* parent, bool inert) {
  Node& node = *nodes_.emplace_back(new Node(std::move(name), inert));
  node.slot_ = nodes_.size() - 1;
  node.instanceId_ = ++lastInstanceId_;
  node.scene_ = parent ? parent->scene_ : scenes_.front().id;
  node.transform_ = &static_cast<Transform&>(node.Attach(std::make_unique<Transform>()));
  node.Link(parent);
  return node;
}

void World::DestroyNode(Node& node) {
  if (std::exchange(node.dying_, true)) return;
  node.RefreshActive();
  // The hooks may move nodes out of the tree, add to it, or destroy an ancestor and the whole tree with it.
  // Another pass is needed only when a hook has added a component or a node, or moved one.
  TreeMembers members(node);
  for (bool changed = true; changed && node.alive();) {
    const auto before = std::pair(lastInstanceId_, shapeChanges_);
    bool retiredAny = false;
    for (const Ref<Component>& component : node.GetComponentsInChildren<Component>(Inactive::Include)) {
      if (!component || component->retired_ || !members.Contains(component->node())) continue;
      retiredAny |= component->created_;
      component->Retire();
    }
    changed = retiredAny && before != std::pair(lastInstanceId_, shapeChanges_);
  }
  if (!node.alive()) return;

  const Ref<Node> parent = node.parent();
  node.Unlink();
  std::vector<Node*> tree;
  node.ForEachInTree([&tree](Node& member) { tree.push_back(&member); });
  for (Node* dead : tree) {
    dead->Expire();
    for (const auto& component : dead->components()) component->Expire();
    dead->dying_ = true;
    dead->parent_ = nullptr;
    dead->children_.Clear();

    nodes_.back()->slot_ = dead->slot_;
    std::swap(nodes_[dead->slot_], nodes_.back());
    remains_.push_back(std::move(nodes_.back()));
    nodes_.pop_back();
    ++nodesDestroyed_;
  }
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

bool World::TreeMembers::Contains(const Node& member) {
  if (asking_ == 0 || shape_ != world_.shapeChanges_) {
    asking_ = ++world_.placements_;
    shape_ = world_.shapeChanges_;
  }
  // Up to the top or to a node already placed; the nodes on the way lie where that one does.
  path_.clear();
  bool inside = false;
  for (const Node* at = &member; at; at = at->parent_) {
    if (at == &top_ || at->placedBy_ == asking_) {
      inside = at == &top_ || at->placedBelow_;
      break;
    }
    path_.push_back(at);
  }
  for (const Node* passed : path_) {
    passed->placedBy_ = asking_;
    passed->placedBelow_ = inside;
  }
  return inside;
}

void World::DestroyComponent(Component& component) {
  Node& node = component.node();
  if (&component == node.transform_) return LogError("The transform of '" + node.name + "' cannot be destroyed");
  if (component.retired_) return;
  component.Retire();
  if (!component.alive()) return;

  component.Expire();
  remains_.push_back(node.Detach(component));
}

void World::DestroyRoots(const std::function<bool(const Node&)>& chosen) {
  for (const Ref<Node>& root : std::vector<Ref<Node>>(roots_.view().rbegin(), roots_.view().rend())) {
    if (root && !root->parent_ && chosen(*root)) DestroyNode(*root);
  }
}

void Destroy(const Ref<Object>& object, float delay) {
  if (object) World::Current().doomed_.push_back({object, Time().time() + (delay > 0 ? delay : 0)});
}

void DestroyImmediate(const Ref<Object>& object) {
  if (const auto node = object.As<Node>()) {
    World::Current().DestroyNode(*node);
  } else if (const auto component = object.As<Component>()) {
    World::Current().DestroyComponent(*component);
  } else if (const auto resource = object.As<Resource>()) {
    resource->Destroy();
  }
}

}  // namespace engine
