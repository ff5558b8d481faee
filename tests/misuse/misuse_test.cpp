// Calls every member that scripts can reach with values that no script should pass. A call may return, log or raise
// a Lua error; what fails the test is a crash, a hang or a sanitizer's report.

#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <set>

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

constexpr int kShards = 16;
constexpr std::size_t kSpecimensOfAType = 2;

/// These quit, or would reach out to whatever host the text happens to name.
const std::set<std::string> kPassedOver{"Engine.Quit", "Net.NetControl.ConnectServer"};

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

class MisuseTest : public testing_support::WorldTest, public testing::WithParamInterface<int> {
 protected:
  MisuseTest() { std::filesystem::current_path(dataFolder()); }
  ~MisuseTest() override {
    std::filesystem::current_path(formerFolder_);
    specimens_.clear();
    pool_.clear();
    State<Logger>().SetEnabled(false);  // What has been wrecked may complain on its way out.
  }

  /// Starts the app for real, with a script that puts every service to work.
  void StartApp() {
    specimens_.clear();
    pool_.clear();
    State<Logger>().SetEnabled(false);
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
    GatherSpecimens();
  }

  void Misuse(const TypeInfo& type) {
    for (const MethodInfo& method : type.methods) {
      if (method.forScripts) Misuse(type, "call", method.name, method.overloads);
    }
    for (const PropertyInfo& property : type.properties) {
      Misuse(type, "get", property.name, property.get);
      Misuse(type, "set", property.name, property.set);
    }
  }

 private:
  static LuaState& script() { return *LuaScrManager::Instance().GetMainState(); }

  /// Keeps a few objects of each type, and looks in their properties for more.
  void Gather(const Value& value) {
    if (value.kind() == Value::Kind::List) {
      for (const Value& item : value.items()) Gather(item);
    }
    if (!value.type() || value.isNumber()) return;
    Values& kept = specimens_[value.type()->name];
    if (kept.size() >= kSpecimensOfAType || std::ranges::count(kept, value) > 0) return;
    kept.push_back(value);
    for (const TypeInfo* type = value.type(); type; type = type->base) {
      for (const PropertyInfo& property : type->properties) GatherFrom(property.get, {&value, !property.isStatic});
    }
  }

  void GatherFrom(const Overloads& getter, Arguments arguments) {
    try {
      Gather(getter.Call(arguments));
    } catch (const Error&) {
    }
  }

  void GatherSpecimens() {
    for (const Value& value : script().GetGlobal("specimens").held()->Items()) Gather(value);
    for (Node* root : std::vector(world().roots().begin(), world().roots().end())) {
      for (const auto& component : root->GetComponentsInChildren<Component>(Inactive::Include)) Gather(component);
    }
    for (const auto& type : TypeInfo::All()) {
      for (const PropertyInfo& property : type->properties) {
        if (property.isStatic) GatherFrom(property.get, {});
      }
      if (const MethodInfo* constructor = type->FindMethod("New")) GatherFrom(constructor->overloads, {});
    }

    // Of each kind, the first value is a harmless one.
    pool_ = {1,
             0,
             -1,
             0.5,
             1000,
             2147483647,
             -2147483648.0,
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
    for (const auto& [type, values] : specimens_) pool_.insert(pool_.end(), values.begin(), values.end());
    pool_.emplace_back();
  }

  /// What the parameter accepts: everything for plain values, and of objects the first and the last few.
  Values Candidates(const Parameter& parameter) const {
    constexpr std::ptrdiff_t kEachEnd = 7;
    Values accepted;
    std::ranges::copy_if(pool_, std::back_inserter(accepted), parameter.accepts);
    if (std::ssize(accepted) > 2 * kEachEnd) accepted.erase(accepted.begin() + kEachEnd, accepted.end() - kEachEnd);
    if (accepted.empty()) accepted.emplace_back();
    return accepted;
  }

  void Misuse(const TypeInfo& type, const char* how, const std::string& member, const Overloads& overloads) {
    if (kPassedOver.contains(overloads.name)) return;
    for (const Function& function : overloads.functions) {
      const auto call = [&](Values arguments) { Call(type, how, member, function.hasSelf, std::move(arguments)); };
      std::vector<Values> candidates;
      Values harmless;
      for (const Parameter& parameter : function.parameters)
        harmless.push_back(candidates.emplace_back(Candidates(parameter))[0]);

      call(harmless);
      for (const Value& wrong : {Value(), Value("text"), Value(7)})
        call(Values(harmless.size() + function.variadic, wrong));
      for (std::size_t i = 0; i < candidates.size(); ++i) {
        Values arguments = harmless;
        for (const Value& candidate : candidates[i]) {
          arguments[i] = candidate;
          call(arguments);
          if (i > 0 && candidate.isNumber()) Step();  // A bad number does its harm in the frame that uses it.
        }
      }
      call(harmless);
      Step();
    }
  }

  static void Call(const TypeInfo& type, const char* how, const std::string& member, bool hasSelf, Values arguments) {
    arguments.insert(arguments.begin(), {how, type.name, member, hasSelf});
    if (trace_) {
      for (const Value& argument : arguments)
        std::cerr << (argument.type() ? argument.TypeName() : ToText(argument)) << " ";
      std::cerr << "\n";
    }
    if (LuaScrManager::Instance().GetMainState()) script().GetGlobal("misuse").held()->Call(arguments);
  }

  /// Set TIGHTLINE_TEST_LOG to see which call was the last.
  static inline const bool trace_ = std::getenv("TIGHTLINE_TEST_LOG");
  const bool confined_ = ConfineWrites();
  const std::filesystem::path formerFolder_ = std::filesystem::current_path();
  std::map<std::string, Values> specimens_;
  Values pool_;
};

TEST_P(MisuseTest, EveryMemberReturnsOrRaises) {
  // One class's misuse may leave little for the next to work on, so the app starts afresh every so many members.
  constexpr std::size_t kMembersOfARun = 60;
  std::size_t members = kMembersOfARun;
  for (std::size_t i = GetParam(); i < TypeInfo::All().size(); i += kShards) {
    const TypeInfo& type = *TypeInfo::All()[i];
    if (type.methods.empty() && type.properties.empty()) continue;
    members += type.methods.size() + type.properties.size();
    if (members > kMembersOfARun) {
      ASSERT_NO_FATAL_FAILURE(StartApp());
      members = type.methods.size() + type.properties.size();
    }
    Misuse(type);
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, MisuseTest, testing::Range(0, kShards));

}  // namespace
