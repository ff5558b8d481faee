/*
 * Checks the character registry and the controllers behind a character, partly from C++ and partly
 * through the methods that Lua scripts call. The tests cover ids and dead entries, neutral answers
 * for what is missing, attached nodes, trigger callbacks, clean-up after removal and walking on
 * the navigation mesh. A Lua block does its own asserts, and an empty result from Script() means
 * that none of them failed. Removal by id runs through many of the tests: it disposes the
 * controllers, while a handle kept outside may live on.
 */
#include "characters/audio/audio_player_manager.h"
#include "characters/characters_test.h"

namespace testing_support {
namespace {

// Removal and destruction differ: RemoveCharacter drops the entry, while a character whose node is
// destroyed from outside keeps its entry until it is removed by id.
TEST_F(CharactersTest, IdsAreNeverReusedAndTheDeadKeepTheirEntry) {
  Node& parent = Node::Create();
  parent.transform().SetPosition({5, 0, 0});
  Character& first = registry().AddCharacter(parent.transform());
  EXPECT_EQ(first.name(), "1");
  // The character is placed at the world's origin, not at its parent's, hence -5 below a parent at
  // x = 5.
  EXPECT_THAT(first.GetLocalPosition(), Near({-5, 0, 0}));
  registry().RemoveCharacter(NewCharacter().CharacterId());
  // Id 2 is already gone; removing it again does nothing, and the next character gets 3, not 2.
  registry().RemoveCharacter(2);
  EXPECT_EQ(NewCharacter().CharacterId(), 3);
  // A null parent puts the character under the registry's own transform.
  EXPECT_TRUE(registry().IsCharacterParentEqual(3, registry().transform()));

  // Takes the first character down with its parent, past the registry. The list still counts two,
  // ids 1 and 3, and attaching a node to the dead one answers -1.
  engine::DestroyImmediate(parent);
  EXPECT_TRUE(registry().HasCharacter(1));
  EXPECT_EQ(registry().GetCharacterList().size(), 2);
  EXPECT_EQ(registry().AddCharacterFunctionObject(1, Node::Create()), -1);
  registry().RemoveCharacter(1);
  EXPECT_FALSE(registry().HasCharacter(1));
}

// Lua's ipairs stops at the first nil, so a dead character in the middle must come through as a
// value of its own, or scripts would miss the live ones after it.
TEST_F(CharactersTest, TheListHandsScriptsEveryEntryTheDeadIncluded) {
  EXPECT_EQ(Script(R"(
    for _ = 1, 3 do characters:AddCharacter(nil) end
    Engine.DestroyImmediate(characters:GetSceneNode(2)))"),
            "");
  Step();
  // Reading a field of the dead entry raises an error, but asking the registry about its id does
  // not: the scene node is nil and the position is the zero vector.
  EXPECT_EQ(Script(R"(
    local list, seen = characters:GetCharacterList(), 0
    for _ in ipairs(list) do seen = seen + 1 end
    assert(#list == 3 and seen == 3, seen)
    assert(Engine.IsAlive(list[1]) and not Engine.IsAlive(list[2]) and Engine.IsAlive(list[3]))
    assert(list[2] ~= nil and list[2] ~= list[1] and list[2] ~= list[3], "a dead one equals no live one, nor nil")
    assert(rawequal(characters:GetCharacter(2), list[2]) and tostring(list[2]) == "destroyed Core.CharacterX.Character")
    assert(not pcall(function() return list[2].CharacterId end))
    assert(characters:HasCharacter(2) and characters:GetSceneNode(2) == nil and characters:GetCharacter(4) == nil)
    assert(characters:GetCharacterPosition(2) == V(0, 0, 0)))"),
            "");
}

// Scripts may call with an id that does not exist or with a character that lacks the controller in
// question. Setters then do nothing and getters return a neutral value instead of raising an
// error.
TEST_F(CharactersTest, WhatIsMissingGivesNeutralAnswers) {
  // `bare` has no avatar and 99 is no character. The state's hash tells them apart: 0 for the
  // unknown id, -1 for the bare one. The speed of 9 was set before there was an agent and is not
  // remembered, so the new agent has speed 1. Once an avatar is worn, the list of fashions is nil
  // while that of effects is an empty table, so a script has to allow for both.
  EXPECT_EQ(Script(R"(
    local bare = characters:AddCharacter(nil).CharacterId
    for _, id in ipairs{bare, 99} do
      characters:SetCharacterAnimatorFloat(id, "Pace", 2)
      characters:SetCharacterMainRenderMaterial(id, "missing")
      characters:PlayCharacterAudio(id, "missing", false, false, 1, 1)
      characters:SetCharacterNavSpeed(id, 9)
      assert(characters:SetCharacterFashion(id, 0, "angler_vest") == nil)
      assert(characters:GetCharacterAnimatorFloat(id, "Pace") == 0)
      assert(characters:IsCharacterAnimatorInTransitionn(id, 0) == false)
      assert(characters:GetCharacterCurrentAnimationName(id, 0) == "")
      assert(characters:GetCharacterCurrentAnimatorStateInfo(id, 0).length == 0)
      assert(#characters:GetCharacterAllFashion(id) == 0 and #characters:GetCharacterAllRender(id) == 0)
      assert(characters:GetCharacterForward(id) == V(0, 0, 1) and characters:GetCharacterRotation(id).w == 1)
      assert(characters:GetCharacterNavCtrl(id) == nil)
    end
    assert(characters:GetCharacterCurrentAnimationNameHash(99, 0) == 0)
    assert(characters:GetCharacterCurrentAnimationNameHash(bare, 0) == -1)

    characters:AddCharacterNavmeshAgent(bare)
    assert(characters:GetCharacterNavCtrl(bare).Speed == 1)
    characters:SetCharacterAvatar(bare, "angler")
    assert(characters:GetCharacterAllFashion(bare) == nil and #characters:GetCharacterAllEffect(bare) == 0))"),
            "");
}

// The animator's state is known by hash, and a name can be given back only after it has been
// hashed once. Comparing with "Idle" does that, which is why the same question answers nil before
// and "Idle" after.
TEST_F(CharactersTest, AStateIsNamedOnlyOnceSomeoneHasSpeltItsName) {
  // A hash is accepted wherever a name is, both for states and for parameters. A nil name leaves
  // the current state as it is.
  EXPECT_EQ(Script(R"(
    local id = characters:AddCharacter(nil).CharacterId
    characters:SetCharacterAvatar(id, "angler")
    assert(characters:GetCharacterCurrentAnimationName(id, 0) == nil)
    assert(characters:IsCharacterEqualCurrentAnimationName(id, "Idle", 0))
    assert(characters:GetCharacterCurrentAnimationName(id, 0) == "Idle")

    local win = characters:GetCharacterAnimationNameHash("Win")
    characters:SetCharacterAnimatorName(id, win)
    characters:SetCharacterAnimatorName(id, nil)
    assert(characters:GetCharacterCurrentAnimationNameHash(id, 0) == win)
    characters:SetCharacterAnimatorFloat(id, characters:GetCharacterAnimationNameHash("Pace"), 3)
    assert(characters:GetCharacterAnimatorFloat(id, "Pace") == 3))"),
            "");
}

// The first call moves the node to the character and gives it the character's scale. A second call
// for the same node returns the old index and must not touch the offset set since.
TEST_F(CharactersTest, AnAttachedNodeKeepsItsIndexAndIsPlacedOnce) {
  Character& character = NewCharacter();
  character.SetPosition({1, 2, 3});
  character.SetScale(2);
  Node& label = Node::Create();
  EXPECT_EQ(character.AddFunctionObject(Node::Create()), 0);
  EXPECT_EQ(character.AddFunctionObject(label), 1);
  EXPECT_THAT(label.transform().position(), Near({1, 2, 3}));
  EXPECT_THAT(label.transform().lossyScale(), Near({2, 2, 2}));

  label.transform().SetLocalPosition({0, 1, 0});
  EXPECT_EQ(character.AddFunctionObject(label), 1);
  EXPECT_THAT(label.transform().localPosition(), Near({0, 1, 0}));
  // Indices 0 and 1 are taken, so both neighbours of that range give nothing.
  EXPECT_FALSE(character.GetFunctionObject(2) || character.GetFunctionObject(-1));
}

// Each used to be looked for among all those attached before, which took some forty seconds for this many.
TEST_F(CharactersTest, ManyAttachedNodesKeepTheirIndices) {
  constexpr int kNodes = 100'000;
  Character& character = NewCharacter();
  std::vector<Node*> nodes;
  for (int i = 0; i < kNodes; ++i) {
    nodes.push_back(&Node::Create());
    // ASSERT ends the test at the first wrong index; EXPECT could print up to 100,000 failures.
    ASSERT_EQ(character.AddFunctionObject(*nodes.back()), i);
  }
  // Asks in reverse order, so a plain running count could not give the right answers: the first
  // call must return 99,999.
  for (int i = kNodes - 1; i >= 0; --i) ASSERT_EQ(character.AddFunctionObject(*nodes[i]), i);
  EXPECT_EQ(character.GetFunctionObject(kNodes - 1).get(), nodes.back());
}

// The four positions give enter, stay, exit and enter again against the yard's trigger at x = 3.
TEST_F(CharactersTest, TriggersAreReportedUntilTheCallbackRemovesTheCharacter) {
  OpenYard();
  Character& character = NewCharacter();
  character.AddBoxCollider();
  std::vector<std::string> heard;
  character.SetColliderTriggerCallBack([&](int id, std::string_view kind) {
    heard.emplace_back(kind);
    // Removes the character from within its own callback. This falls on the last position, so the
    // loop does not use the character afterwards.
    if (heard.size() == 4) registry().RemoveCharacter(id);
  });
  for (const float x : {3, 3, -3, 3}) {
    character.SetPosition({x, 1, 0});
    Step(1, 0.02001f);
  }
  // Further frames must add no fifth event.
  Step(3);
  EXPECT_THAT(heard, ElementsAre("TriggerEnter", "TriggerStay", "TriggerExit", "TriggerEnter"));
}

// The callback is set before there is a box and is not kept: the controller made with the box has
// none, so the count stays 0.
TEST_F(CharactersTest, TheBoxIsMadeOnceAndKeepsWhatWasSetOnIt) {
  Character& character = NewCharacter();
  int calls = 0;
  character.SetColliderTriggerCallBack([&](int, std::string_view) { ++calls; });
  const auto box = character.AddBoxCollider();
  character.SetColliderEnable(false);
  // The second call returns the same box and does not switch it on again.
  EXPECT_EQ(character.AddBoxCollider(), box);
  EXPECT_FALSE(box->enabled());
  EXPECT_TRUE(character.ColliderCtrl()->Rigidbody()->isKinematic());
  EXPECT_FALSE(character.ColliderCtrl()->CallBack);

  const auto collider = character.ColliderCtrl();
  EXPECT_EQ(collider->Owner().get(), &character);
  registry().RemoveCharacter(character.CharacterId());
  // The controller is still held here, but it no longer leads to its owner.
  EXPECT_FALSE(collider->Owner());
  EXPECT_EQ(calls, 0);
}

TEST_F(CharactersTest, AThousandDressedCharactersLeaveNothingBehind) {
  // Done before the nodes are counted, so nodes made by this set-up do not pass for leftovers.
  Core::Audio::AudioPlayerManager::Init();
  const std::size_t nodes = world().nodeCount();
  // These references do not keep their objects alive; they read as null once the object is
  // destroyed. That is what the count at the end relies on: seven for each character, 7000 in all.
  std::vector<Ref<engine::Object>> made;
  for (int i = 0; i < 1000; ++i) {
    Character& character = NewCharacter("angler");
    const auto vest = character.SetFashion(0, "angler_vest");
    const auto hat = character.SetAccessory(1, "angler_hat");
    character.SetEffect(2, "sparkle");
    character.SetAvatarShadowEnable(true);
    const auto voice = character.AddAudioPlayer();
    character.PlayAudio("footstep", false, false, 1, 1);
    made.insert(made.end(),
                {vest, hat, character.AvatarCtrl(), voice->AudioSource(), vest->Renderer()->material(),
                 hat->GetMainRender()->Renderer()->material(), character.GetMainRender()->Renderer()->material()});
  }
  for (int id = 1; id <= 1000; ++id) registry().RemoveCharacter(id);
  Step();
  EXPECT_EQ(world().nodeCount(), nodes);
  EXPECT_EQ(std::ranges::count(made, nullptr, &Ref<engine::Object>::get), std::ssize(made));
}

// The methods are taken from the type information, so a newly registered one is tested without a
// change here. A script can hold on to a controller after its character is gone, and calling it
// must not throw or create nodes.
TEST_F(CharactersTest, EveryMethodOfADisposedControllerIsSafeToCall) {
  Character& character = NewCharacter("angler");
  character.AddNavmeshAgent();
  character.AddBoxCollider();
  character.AddFunctionObject(Node::Create());
  // Shared pointers keep the controllers in memory after the removal has disposed them.
  const std::vector<std::shared_ptr<engine::Object>> held{character.SetFashion(0, "angler_vest"),
                                                          character.SetAccessory(1, "angler_hat"),
                                                          character.SetEffect(0, "sparkle"),
                                                          character.GetMainRender(),
                                                          character.AnimatorCtrl(),
                                                          character.RenderCtrl(),
                                                          character.FashionCtrl(),
                                                          character.AccessoryCtrl(),
                                                          character.EffectCtrl(),
                                                          character.AvatarCtrl(),
                                                          character.NavCtrl(),
                                                          character.ColliderCtrl(),
                                                          character.FunctionObjectsCtrl()};
  registry().RemoveCharacter(1);
  Step();
  const std::size_t nodes = world().nodeCount();

  // The first sample that a parameter accepts is used, so the order decides where more than one
  // would fit.
  const std::vector<engine::Value> samples{0, true, "angler", Vector3::One(), engine::Color::Red(), nullptr};
  int calls = 0;
  for (const auto& ctrl : held) {
    for (const auto& method : ctrl->typeInfo().methods) {
      for (const auto& function : method.overloads.functions) {
        if (!function.hasSelf) continue;
        std::vector<engine::Value> arguments{ctrl};
        // The first parameter is the controller itself, which is already in the list.
        for (const auto& parameter : function.parameters.subspan(1)) {
          const auto fit = std::ranges::find_if(samples, parameter.accepts);
          if (fit != samples.end()) arguments.push_back(*fit);
        }
        // A parameter that no sample fits leaves the list short, and the overload is passed over.
        // With self and two parameters, one misfit gives 2 arguments against 3.
        if (arguments.size() != function.parameters.size()) continue;
        EXPECT_NO_THROW(method.overloads.Call(arguments)) << method.overloads.name;
        ++calls;
      }
    }
  }
  // Keeps the test from passing with nothing tested, should most overloads be passed over.
  EXPECT_GT(calls, 250);
  EXPECT_EQ(world().nodeCount(), nodes);
  EXPECT_THAT(TakeErrors(), testing::Contains("Set Fashion Error: Owner is Null (FashionCtrl)"));
}

// The member `walker` is initialised before the constructor's body runs, so the body can place it
// and give it an agent with speed 3.
class WalkTest : public CharactersTest {
 protected:
  WalkTest() {
    OpenYard();
    walker.SetPosition({-3, 0, -2});
    walker.AddNavmeshAgent();
    walker.SetNavSpeed(3);
    Step();
  }

  // The walker's path and move updates are called by hand before each frame. Setting a target
  // alone does not walk.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      walker.UpdateNavAutoFindPath();
      walker.UpdateNavMove();
      Step();
    }
  }
  // Drops the height, so positions are compared on the ground plane only.
  Vector3 Spot() const { return walker.GetPosition().WithY(0); }

  Character& walker = NewCharacter();
};

// The state reads 1 once a target is set, 2 while the path is walked and 0 when there is none.
// Arriving stops the agent, so the next path has to start it again.
TEST_F(WalkTest, APathIsWalkedEvenAfterTheControllerHasStoppedTheAgent) {
  walker.SetNavTarget(walker.GetPosition());
  EXPECT_EQ(walker.GetNavAutoFindPathState(), 1);
  Run(1);
  EXPECT_EQ(walker.GetNavAutoFindPathState(), 0);
  EXPECT_TRUE(walker.AddNavmeshAgent()->isStopped);

  // The straight line is about 7.2 long and runs through the crate in the middle, so at speed 3
  // the walk takes more than 2.4 seconds.
  walker.SetNavTarget({3, 0, 2});
  Run(1);
  EXPECT_EQ(walker.GetNavAutoFindPathState(), 2);
  Run(100);
  EXPECT_EQ(walker.GetNavAutoFindPathState(), 0);
  EXPECT_THAT(Spot(), Near({3, 0, 2}, 0.01f));
}

// The second target lies far off the lawn and replaces the first. State 0 therefore means that the
// walk is over, not that the target was reached.
TEST_F(WalkTest, APathWithoutCornersCountsAsArrival) {
  walker.SetNavTarget({3, 0, 2});
  walker.SetNavTarget({500, 0, 0});
  Run(1);
  EXPECT_EQ(walker.GetNavAutoFindPathState(), 0);
  EXPECT_TRUE(walker.AddNavmeshAgent()->isStopped);
}

TEST_F(WalkTest, AStepEndsThePathAndAStraightMoveEndsOnItsTarget) {
  walker.SetNavTarget({3, 0, 2});
  // Ends the path and moves for a single frame, though five are run: direction 2 times speed 3
  // times one frame's length, with the direction not normalised.
  walker.SetNavMove({2, 0, 0});
  Run(5);
  EXPECT_THAT(Spot(), Near({-3 + 2 * 3 * kFrame, 0, -2}));

  walker.SetNavMoveTarget({1.03f, 9, -3});
  // A target where the walker already stands is ignored, and the move to the earlier one goes on.
  walker.SetNavMoveTarget(walker.GetPosition());
  Run(20);
  EXPECT_TRUE(walker.IsNavMoving());
  Run(30);
  EXPECT_FALSE(walker.IsNavMoving());
  EXPECT_THAT(Spot(), Near({1.03f, 0, -3}));
}

// The argument is the place near which mesh is looked for. At (0, 0, 900) there is none and the
// walker stays off; at (3, 0, 2) it is put back, even with its agent switched off before.
TEST_F(WalkTest, AStrayIsPutBackOnTheMeshWhenThereIsOneNearby) {
  walker.SetPosition({900, 0, 0});
  walker.ProcessNotOnNavMesh({0, 0, 900});
  EXPECT_FALSE(walker.IsOnNavMesh());
  walker.SetNavEnable(false);
  walker.ProcessNotOnNavMesh({3, 0, 2});
  EXPECT_TRUE(walker.IsOnNavMesh());
  EXPECT_THAT(Spot(), Near({3, 0, 2}));
}

}  // namespace
}  // namespace testing_support
