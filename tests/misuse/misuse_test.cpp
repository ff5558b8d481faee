// Calls every member that scripts can reach with values that no script should pass, then leaves each property at such a
// value while the methods that read it run. A call may return, log or raise a Lua error; what fails the test is a
// crash, a hang, a sanitizer's report or a frame loop that no longer serves the scripts' timers.
//
// TIGHTLINE_MISUSE_CLASS=Fishing.Rod.RodObject (or a name without its namespaces) narrows the run to that one class,
// to look into a finding.

#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <unordered_map>

#include "engine/assets/library.h"
#include "engine/core/bytes.h"
#include "engine/core/format.h"
#include "engine/device/application.h"
#include "engine/device/screen.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "shell/script/lua_scr_manager.h"
#include "support/build_paths.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using Values = std::vector<Value>;

/// So many that under the sanitizers, on a busy machine, each ends well within its time-out.
constexpr int kShards = 96;
constexpr std::size_t kSpecimensOfAType = 2;
/// How long a property stays at a hostile value, for what reads it in the frame rather than in the call.
constexpr int kFramesInAState = 2;
/// The name of the chain's top node, which its copies keep.
constexpr const char* kChainTop = "chain";

/// These quit, or would reach out to whatever host the text happens to name.
const std::set<std::string> kPassedOver{"Engine.Quit", "Net.NetControl.ConnectServer"};

/// The one class to misuse, when TIGHTLINE_MISUSE_CLASS names it.
const char* const kOnlyClass = std::getenv("TIGHTLINE_MISUSE_CLASS");

/// Makes the kernel refuse writes outside the temporary folders, since an empty folder name may lead to "/".
bool ConfineWrites() {
  const landlock_ruleset_attr handled{LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR |
                                      LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_DIR |
                                      LANDLOCK_ACCESS_FS_MAKE_REG};
  const long rules = syscall(SYS_landlock_create_ruleset, &handled, sizeof handled, 0);
  const landlock_path_beneath_attr allowed{handled.handled_access_fs,
                                           open(std::filesystem::temp_directory_path().c_str(), O_PATH)};
  return rules >= 0 && syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &allowed, 0) == 0 &&
         prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && syscall(SYS_landlock_restrict_self, rules, 0) == 0;
}

/// The type and the ones it derives from, whose members it has too.
std::vector<const TypeInfo*> Lineage(const TypeInfo* type) {
  std::vector<const TypeInfo*> lineage;
  for (; type; type = type->base) lineage.push_back(type);
  return lineage;
}

Values TextConstants() {
  Values names;
  for (const auto& type : TypeInfo::All()) {
    for (const auto& [name, value] : type->constants) {
      if (value.kind() == Value::Kind::Text) names.push_back(value);
    }
  }
  return names;
}

class MisuseTest : public testing_support::WorldTest, public testing::WithParamInterface<int> {
 protected:
  /// The deep chain of nodes takes a while to build and to tear down, and matters only to the calls that take a node.
  enum class Depth { WithChain, Shallow };

  MisuseTest() { std::filesystem::current_path(dataFolder()); }
  ~MisuseTest() override {
    std::filesystem::current_path(formerFolder_);
    Forget();
    State<Logger>().SetEnabled(false);  // What has been wrecked may complain on its way out.
    DismantleCopiesOfTheChain(Copies::AndTheChain);
  }

  /// Starts the app for real, with a script that puts every service to work.
  void StartApp(Depth depth = Depth::WithChain) {
    Forget();
    State<Logger>().SetEnabled(false);
    DismantleCopiesOfTheChain(Copies::AndTheChain);
    Restart();
    InstallSample();
    State<Application>().drawing = false;
    State<Application>().entryScript = testing_support::SourcePath("tests/misuse/busy_app.lua");
    State<Library>().LoadScene("Boot", LoadSceneMode::Single);
    const auto ready = [] { return LuaScrManager::Instance().GetMainState() && !script().GetGlobal("ready").isNil(); };
    for (int frame = 0; frame < 1000 && !ready(); ++frame) Step();
    ASSERT_THAT(TakeErrors(), testing::IsEmpty());
    ASSERT_TRUE(ready());
    State<Logger>().onMessage.Clear();
    GatherSpecimens(depth);
  }

  /// The member with wrong arguments, each argument of it in a run of its own, since a few members take long.
  void Misuse(const TypeInfo& type, const MethodInfo& method, std::size_t argument) {
    if (!method.forScripts) return;
    Watched(type, method.name, [&] { Misuse(type, "call", method.name, method.overloads, {}, argument); });
    DismantleCopiesOfTheChain(Copies::Only);
  }

  void Misuse(const TypeInfo& type, const PropertyInfo& property, std::size_t argument) {
    Watched(type, property.name, [&] {
      Misuse(type, "get", property.name, property.get, {}, argument);
      Misuse(type, "set", property.name, property.set, {}, argument);
    });
    DismantleCopiesOfTheChain(Copies::Only);
  }

  /// How many arguments the member's longest overload takes; at least 1, for the calls that go with none.
  static std::size_t ArgumentsOf(const MethodInfo& method) { return ArgumentsOf({&method.overloads}); }
  static std::size_t ArgumentsOf(const PropertyInfo& property) { return ArgumentsOf({&property.get, &property.set}); }
  static std::size_t ArgumentsOf(std::initializer_list<const Overloads*> overloads) {
    std::size_t most = 1;
    for (const Overloads* each : overloads) {
      for (const Function& function : each->functions) most = std::max(most, function.parameters.size());
    }
    return most;
  }

  /// What of a property's misuse one run takes: the hostile values on each object, or, since that takes long, one of
  /// the first object's own nodes and transforms (see Kin) with every method of the object.
  using Part = std::optional<std::size_t>;
  /// The object's node and the node above it, each with its transform.
  static constexpr std::size_t kMostKin = 4;

  /// The property of the objects of the type left at each hostile value while the methods that reach them run.
  void LeaveWrong(const TypeInfo& type, const PropertyInfo& property, Part part) {
    if (type.kind != TypeInfo::Kind::Object && type.kind != TypeInfo::Kind::Component) return;
    if (property.isStatic || property.set.functions.empty() || kPassedOver.contains(property.set.name)) return;
    const Function& setter = property.set.functions[0];
    if (setter.parameters.empty()) return;
    if (part && *part >= MostKinOf(property)) return;
    // Afresh, since a method run before may have rebuilt or removed what this property's misuse needs.
    ASSERT_NO_FATAL_FAILURE(StartApp(Depth::Shallow));
    if (Candidates(setter.parameters[0])[0].object()) {
      Watched(type, property.name, [&] { LeaveWrongOnAll(type, property, part); });
    }
  }

 private:
  static LuaState& script() { return *LuaScrManager::Instance().GetMainState(); }
  static bool scriptsRun() { return LuaScrManager::Instance().GetMainState() != nullptr; }

  enum class Copies { Only, AndTheChain };

  /// Takes apart, leaves first, the copies of the chain that misused members have made, which every frame would walk
  /// and which destroying whole costs a walk up from each of their nodes: under the sanitizers, minutes.
  void DismantleCopiesOfTheChain(Copies which) {
    std::vector<Ref<Node>> tops;
    std::vector<Node*> pending(world().roots().begin(), world().roots().end());
    while (!pending.empty()) {
      Node* node = pending.back();
      pending.pop_back();
      if (node->name == kChainTop && (which == Copies::AndTheChain || node != chain_.get())) {
        tops.emplace_back(node);
        continue;
      }
      pending.insert(pending.end(), node->children().begin(), node->children().end());
    }
    for (const Ref<Node>& top : tops) {
      // In pre-order, so that backwards each node comes before its parent.
      std::vector<Ref<Node>> tree;
      for (std::vector<Node*> below{top.get()}; !below.empty();) {
        Node* node = below.back();
        below.pop_back();
        tree.emplace_back(node);
        below.insert(below.end(), node->children().begin(), node->children().end());
      }
      for (const Ref<Node>& node : std::views::reverse(tree)) {
        if (node) DestroyImmediate(node);
      }
    }
  }

  void Forget() {
    specimens_.clear();
    gathered_.clear();
    holders_.clear();
    pool_.clear();
  }

  void Frame(int frames = 1) {
    Step(frames);
    frames_ += frames;
  }

  /// The frames that the busy app's timer has counted.
  static double Ticks() { return script().GetGlobal("ticks").number(); }

  /// Runs one member's misuse. A frame loop that no longer ticks the scripts' timers afterwards fails the test, since
  /// it fails every script; the app then starts afresh, as it does when a call has closed the script host.
  void Watched(const TypeInfo& type, const std::string& member, const std::function<void()>& misuse) {
    if (!scriptsRun()) {
      ASSERT_NO_FATAL_FAILURE(StartApp());
    }
    const double ticks = Ticks();
    const int frames = frames_;
    misuse();
    if (!scriptsRun()) return;
    if (frames_ > frames && Ticks() == ticks) {
      ADD_FAILURE() << "The scripts' timers stopped after the misuse of " << type.name << "." << member;
      ASSERT_NO_FATAL_FAILURE(StartApp());
    }
  }

  /// Keeps a few objects of each type, and looks in their properties for more. An object that a property of another
  /// led to is misused along with that holder, which may read it.
  void Gather(const Value& value, const Value& holder = {}) {
    if (value.kind() == Value::Kind::List) {
      for (const Value& item : value.items()) Gather(item, holder);
    }
    if (!value.type() || value.isNumber()) return;
    Values& kept = specimens_[value.type()->name];
    if (kept.size() >= kSpecimensOfAType || std::ranges::count(kept, value) > 0) return;
    kept.push_back(value);
    gathered_.push_back(value);
    if (value.object()) holders_.try_emplace(value, holder);
    for (const TypeInfo* type : Lineage(value.type())) {
      for (const PropertyInfo& property : type->properties) {
        GatherFrom(property.get, {&value, !property.isStatic}, property.isStatic ? Value() : value);
      }
    }
  }

  void GatherFrom(const Overloads& getter, Arguments arguments, const Value& holder = {}) {
    try {
      Gather(getter.Call(arguments), holder);
    } catch (const Error&) {
    }
  }

  /// Nodes nested deeper than any scene, for whatever walks a tree by recursion. Each link goes below the last, since
  /// moving a tree walks all of it.
  static Node& Chain() {
    constexpr int kDepth = 20000;
    Node& top = Node::Create(kChainTop);
    Node* bottom = &top;
    for (int depth = 1; depth < kDepth; ++depth) {
      Node& below = Node::Create("link");
      below.SetParent(*bottom, Keep::LocalPose);
      bottom = &below;
    }
    return top;
  }

  /// Every component class fresh from a script's AddComponent, on a bare node and on one under a canvas, beside
  /// whatever the app made of it.
  void MakeFresh() {
    const TypeInfo& rect = *TypeInfo::Find("Engine.UiRect");
    Node& canvas = Node::Create("canvas");
    canvas.AddComponent(rect);
    canvas.AddComponent(*TypeInfo::Find("Engine.Canvas"));
    for (const auto& type : TypeInfo::All()) {
      if (type->kind != TypeInfo::Kind::Component || !type->create) continue;
      for (Node* parent : {static_cast<Node*>(nullptr), &canvas}) {
        Node& node = Node::Create("fresh");
        try {
          if (parent) node.AddComponent(rect), node.SetParent(*parent, Keep::LocalPose);
          gathered_.emplace_back(node.AddComponent(*type));
        } catch (const Error&) {
        }
      }
    }
  }

  /// An object of every class that can be made: by `New`, given harmless arguments, and, for a singleton, by `Init`.
  void MakeAll() {
    for (const auto& type : TypeInfo::All()) {
      if (const MethodInfo* init = type->FindMethod("Init"); init && init->overloads.functions[0].parameters.empty()) {
        GatherFrom(init->overloads, {});
      }
      for (const PropertyInfo& property : type->properties) {
        if (property.isStatic) GatherFrom(property.get, {});
      }
      if (const MethodInfo* constructor = type->FindMethod("New")) {
        for (const Function& function : constructor->overloads.functions)
          GatherFrom(constructor->overloads, Harmless(function));
      }
    }
  }

  void GatherSpecimens(Depth depth) {
    // Of each kind, the first value is a harmless one. A negative number comes next, for a method that takes it as an
    // index, before another number has had its side effects.
    pool_ = {1,
             -1,
             0,
             0.5,
             1000,
             2147483647,
             -2147483648.0,
             2147483648.0,
             4294967295.0,
             -2147483649.0,
             1e30,
             -1e30,
             NAN,
             INFINITY,
             true,
             false,
             "101",
             "a",
             "1,2,{0",
             "\xFF/",
             confined_ ? "" : "b",
             Vector2{1, 1},
             Vector2{NAN, 1e30f},
             Vector3{1, 1, 1},
             Vector3{},
             Vector3{NAN, 0, 0},
             Vector3{1e18f, -1e18f, 1e30f},
             Quaternion{},
             Quaternion{0, 0, 0, 0},
             Color{},
             Color{NAN, -1e30f, 1e30f, 0},
             Rect{0, 0, 1, 1},
             Rect{NAN, 0, 1e30f, -1}};
    for (const Value& value : script().GetGlobal("oddities").held()->Items()) pool_.push_back(value);
    if (depth == Depth::WithChain) {
      Node& chain = Chain();
      chain_ = &chain;
      pool_.emplace_back(chain);
    }

    for (const Value& value : script().GetGlobal("specimens").held()->Items()) Gather(value);
    for (Node* root : std::vector(world().roots().begin(), world().roots().end())) {
      for (const auto& component : root->GetComponentsInChildren<Component>(Inactive::Include)) Gather(component);
    }
    MakeAll();
    MakeFresh();
    // In the order found, so that the harmless object of a class is the one that the app has put to work.
    pool_.insert(pool_.end(), gathered_.begin(), gathered_.end());
    pool_.emplace_back();
  }

  /// What the parameter accepts: everything for plain values, and of objects the first and the last few. The names
  /// that the classes define, such as an animation's, are no wrong values, but they lead a member down paths that no
  /// other text does.
  Values Candidates(const Parameter& parameter, bool withNames = false) const {
    constexpr std::ptrdiff_t kEachEnd = 7;
    Values accepted;
    std::ranges::copy_if(pool_, std::back_inserter(accepted), parameter.accepts);
    if (withNames && !accepted.empty())
      std::ranges::copy_if(names_, std::inserter(accepted, accepted.begin() + 1), parameter.accepts);
    const auto objects = std::ranges::find_if(accepted, [](const Value& value) { return value.object(); });
    if (accepted.end() - objects > 2 * kEachEnd) accepted.erase(objects + kEachEnd, accepted.end() - kEachEnd);
    if (accepted.empty()) accepted.emplace_back();
    return accepted;
  }

  /// The holder's own node and the node above it, with their transforms, for the parameter that takes one: what copies
  /// or walks a tree must not be handed the tree that holds it.
  static Values Kin(const Value& holder, const Parameter& parameter) {
    const Object* object = holder.object();
    const Node* node = object && object->alive() ? dynamic_cast<const Node*>(object) : nullptr;
    if (const auto* component = dynamic_cast<const Component*>(object); component && component->alive())
      node = &component->node();
    Values kin;
    for (int step = 0; node && step < 2; ++step, node = node->parent().get()) {
      for (const Value& value : {Value(*node), Value(node->transform())}) {
        if (parameter.accepts(value)) kin.push_back(value);
      }
    }
    return kin;
  }

  Values Harmless(const Function& function) const {
    Values harmless;
    for (const Parameter& parameter : function.parameters) harmless.push_back(Candidates(parameter)[0]);
    return harmless;
  }

  /// Calls with harmless arguments, then with each argument in turn wrong, but for the one at `pinned`.
  /// With `only`, the argument at that place alone is made wrong, and the calls that make them all wrong go with the
  /// first.
  void Misuse(const TypeInfo& type, const char* how, const std::string& member, const Overloads& overloads,
              std::optional<std::pair<std::size_t, Value>> pinned = {}, std::optional<std::size_t> only = {}) {
    if (kPassedOver.contains(overloads.name)) return;
    for (const Function& function : overloads.functions) {
      const auto call = [&](Values arguments) { Call(type, how, member, function.hasSelf, std::move(arguments)); };
      Values harmless = Harmless(function);
      if (pinned) harmless.at(pinned->first) = pinned->second;

      call(harmless);
      if (!pinned && only.value_or(0) == 0) {
        for (const Value& wrong : {Value(), Value("text"), Value(7)})
          call(Values(harmless.size() + function.variadic, wrong));
      }
      for (std::size_t i = 0; i < harmless.size(); ++i) {
        if ((pinned && pinned->first == i) || (only && *only != i)) continue;
        Values arguments = harmless;
        Values candidates = Candidates(function.parameters[i], true);
        if (function.hasSelf && i > 0)
          std::ranges::copy(Kin(arguments[0], function.parameters[i]), std::back_inserter(candidates));
        for (const Value& candidate : candidates) {
          arguments[i] = candidate;
          call(arguments);
          if (i > 0 && candidate.isNumber()) Frame();  // A bad number does its harm in the frame that uses it.
        }
      }
      call(harmless);
      Frame();
    }
  }

  /// How many of an object's kin the property's setters may take: none, or one or both of a node and a transform, of
  /// the object's node and of the one above it.
  std::size_t MostKinOf(const PropertyInfo& property) {
    Node& probe = Node::Create("probe");
    std::size_t most = 0;
    for (const Function& setter : property.set.functions) {
      if (setter.parameters.size() != 2) continue;
      const Parameter& value = setter.parameters[1];
      most = std::max<std::size_t>(most, 2 * (value.accepts(Value(probe)) + value.accepts(Value(probe.transform()))));
    }
    DestroyImmediate(probe);
    return most;
  }

  /// Leaves the property of each object that the pool offers at each hostile value while every method that reaches
  /// the object runs, or, for a part that names one of the first object's kin, at that.
  void LeaveWrongOnAll(const TypeInfo& type, const PropertyInfo& property, Part part) {
    for (const Function& setter : property.set.functions) {
      if (setter.parameters.size() != 2) continue;
      const Values objects = Candidates(setter.parameters[0]);
      for (const Value& object : objects) {
        Value held;
        try {
          held = property.get.Call({&object, 1});
        } catch (const Error&) {
          continue;
        }
        const Values values = part ? Values() : Candidates(setter.parameters[1]);
        for (const Value& value : values | std::views::drop(1)) {
          Call(type, "set", property.name, true, {object, value});
          RunAllOn(object);
          Frame(kFramesInAState);
        }
        // Its own tree, by contrast, meets the object's own methods with every count, which decide how often they
        // copy or walk it; for the first object only, the one that the app has put to work, since that takes long.
        const Values kin = part && &object == &objects.front() ? Kin(object, setter.parameters[1]) : Values();
        for (const Value& value : kin | std::views::drop(part.value_or(0)) | std::views::take(1)) {
          Call(type, "set", property.name, true, {object, value});
          ForEachMethod(object, {}, [&](const TypeInfo& owner, const MethodInfo& method, const Function& function) {
            Misuse(owner, "call", method.name, Overloads{method.overloads.name, {function}}, std::pair{0, object});
          });
          Frame(kFramesInAState);
        }
        Call(type, "set", property.name, true, {object, held});
      }
    }
  }

  using Visit = std::function<void(const TypeInfo&, const MethodInfo&, const Function&)>;

  /// Each script method that can take `self` as its object; with `bare`, only those that take nothing else, or only
  /// those that do.
  static void ForEachMethod(const Value& self, std::optional<bool> bare, const Visit& visit) {
    for (const TypeInfo* type : Lineage(self.object() ? self.type() : nullptr)) {
      for (const MethodInfo& method : type->methods) {
        if (!method.forScripts || kPassedOver.contains(method.overloads.name)) continue;
        for (const Function& function : method.overloads.functions) {
          if (!function.hasSelf || !function.parameters[0].accepts(self)) continue;
          if (!bare || *bare == (function.parameters.size() == 1)) visit(*type, method, function);
        }
      }
    }
  }

  /// Where the function takes the object, as opposed to any value.
  static std::optional<std::size_t> PlaceOf(const Value& object, const Function& function) {
    for (std::size_t i = 1; i < function.parameters.size(); ++i) {
      if (function.parameters[i].accepts(object) && !function.parameters[i].accepts(Value())) return i;
    }
    return std::nullopt;
  }

  /// Every method that reaches the object. First those of its holder that take it, with each other argument in turn
  /// wrong; then its own and the holder's others, with harmless arguments. What reads the object goes before what may
  /// set it up anew or remove it, so of each, those that take nothing but their object go first.
  void RunAllOn(const Value& object) {
    const auto found = holders_.find(object);
    const Value holder = found == holders_.end() ? Value() : found->second;
    ForEachMethod(holder, {}, [&](const TypeInfo& type, const MethodInfo& method, const Function& function) {
      if (const auto place = PlaceOf(object, function)) {
        Misuse(type, "call", method.name, Overloads{method.overloads.name, {function}}, std::pair{*place, object});
      }
    });
    for (const Value* self : {&object, &holder}) {
      for (const bool bare : {true, false}) {
        ForEachMethod(*self, bare, [&](const TypeInfo& type, const MethodInfo& method, const Function& function) {
          if (self == &holder && PlaceOf(object, function)) return;
          Values arguments = Harmless(function);
          arguments[0] = *self;
          Call(type, "call", method.name, true, std::move(arguments));
        });
      }
    }
  }

  static void Call(const TypeInfo& type, const char* how, const std::string& member, bool hasSelf, Values arguments) {
    arguments.insert(arguments.begin(), {how, type.name, member, hasSelf});
    if (trace_) {
      for (const Value& argument : arguments)
        std::cerr << (argument.type() ? argument.TypeName() : ToText(argument)) << " ";
      std::cerr << "\n";
    }
    if (scriptsRun()) script().GetGlobal("misuse").held()->Call(arguments);
  }

  /// Set TIGHTLINE_TEST_LOG to see which call was the last.
  static inline const bool trace_ = std::getenv("TIGHTLINE_TEST_LOG");
  const bool confined_ = ConfineWrites();
  const std::filesystem::path formerFolder_ = std::filesystem::current_path();
  std::map<std::string, Values> specimens_;  ///< Of each type, those that the app's objects lead to.
  Values gathered_;                          ///< Those and the fresh ones, in the order found.
  std::unordered_map<Value, Value> holders_;
  Values pool_;
  Ref<Node> chain_;
  const Values names_ = TextConstants();
  int frames_ = 0;
};

TEST_P(MisuseTest, EveryMemberReturnsOrRaises) {
  const auto chosen = [](const TypeInfo& type) { return !kOnlyClass || &type == TypeInfo::Find(kOnlyClass); };
  const auto mine = [shard = static_cast<std::size_t>(GetParam())](std::size_t& index) {
    return index++ % kShards == shard;
  };

  // The members are dealt out one by one, since a few classes take far longer than the rest. One member's misuse may
  // leave little for the next to work on, so the app starts afresh every so many members.
  constexpr std::size_t kMembersOfARun = 60;
  std::size_t index = 0, members = kMembersOfARun;
  const auto misuse = [&](const TypeInfo& type, const auto& member) {
    for (std::size_t argument = 0; argument < ArgumentsOf(member); ++argument) {
      if (!mine(index) || !chosen(type)) continue;
      if (++members > kMembersOfARun) {
        ASSERT_NO_FATAL_FAILURE(StartApp());
        members = 1;
      }
      Misuse(type, member, argument);
    }
  };
  for (const auto& type : TypeInfo::All()) {
    for (const MethodInfo& method : type->methods) ASSERT_NO_FATAL_FAILURE(misuse(*type, method));
    for (const PropertyInfo& property : type->properties) ASSERT_NO_FATAL_FAILURE(misuse(*type, property));
  }

  // The properties are left wrong on their own, since those of a base class reach the objects of all that derive from
  // it, and their methods with them; the kin of a property's object are dealt out apart from its other values.
  index = 0;
  for (const auto& type : TypeInfo::All()) {
    for (const PropertyInfo& property : type->properties) {
      if (mine(index) && chosen(*type)) LeaveWrong(*type, property, std::nullopt);
      for (std::size_t kin = 0; kin < kMostKin; ++kin) {
        if (mine(index) && chosen(*type)) LeaveWrong(*type, property, kin);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, MisuseTest, testing::Range(0, kShards));

}  // namespace
