/*
 * Turns a data description into an AnimatorGraph. Parameters are read first, then a layer's
 * states, then its transitions, because each step looks names up among what was read before it and
 * keeps their indexes instead. The top level is itself the first layer, and the entries of
 * "layers" follow it. An unknown name, a repeated state or a malformed entry is reported through
 * Fail on the piece of data at fault.
 */
#include "engine/animation/animator_graph.h"

#include <algorithm>

#include "engine/core/data.h"
#include "engine/core/parse.h"
#include "engine/core/text.h"

namespace engine {
namespace {

using Graph = AnimatorGraph;
using Test = Graph::Condition::Test;

template <class List>
int IndexOf(const List& list, int id) {
  // Ids are name hashes, so this compares numbers and not text. The first match wins.
  const auto found = std::ranges::find(list, id, &List::value_type::id);
  return found == list.end() ? Graph::kNone : static_cast<int>(found - list.begin());
}

template <class T>
void ReadIfPresent(const DataReader& data, std::string_view key, T& value) {
  // Without the key, `value` keeps the default it came with.
  if (data.Has(key)) Data<T>::Read(value, data[key]);
}

std::vector<DataReader> ItemsIfPresent(const DataReader& data, std::string_view key) {
  return data.Has(key) ? data[key].Items() : std::vector<DataReader>();
}

Graph::Parameter ReadParameter(const std::string& name, const DataReader& data) {
  // A number or a boolean is the initial value itself, with true stored as 1. A trigger starts at
  // 0 and is marked by the third field.
  if (!data.isText()) return {NameHash(name), data.isNumber() ? data.Number() : data.Bool()};
  if (data.Text() != "trigger") data.Fail("expected a number, a boolean or \"trigger\"");
  return {NameHash(name), 0, true};
}

int ParameterNamed(const Graph& graph, const std::string& name, const DataReader& where) {
  const int index = graph.FindParameter(NameHash(name));
  if (index == Graph::kNone) where.Fail("there is no parameter \"" + name + "\"");
  return index;
}

int ReadParameterName(const Graph& graph, const DataReader& data) { return ParameterNamed(graph, data.Text(), data); }

int ReadStateName(const Graph::Layer& layer, const DataReader& data) {
  const int index = layer.FindState(NameHash(data.Text()));
  if (index == Graph::kNone) data.Fail("there is no state \"" + data.Text() + "\"");
  return index;
}

std::shared_ptr<AnimationClip> ReadClip(const DataReader& data) {
  // The cast is unchecked and relies on having asked LinkedResource for this very type.
  return std::static_pointer_cast<AnimationClip>(data.LinkedResource(kTypeOf<AnimationClip>));
}

void ReadBlend(const Graph& graph, const DataReader& data, Graph::State& state) {
  data.AllowOnly({"parameter", "clips"});
  state.blendParameter = ReadParameterName(graph, data["parameter"]);
  for (const DataReader& item : data["clips"].Items()) {
    const auto pair = item.Items();
    if (pair.size() != 2) item.Fail("expected [value, clip]");
    state.motions.push_back({Read<float>(pair[0]), ReadClip(pair[1])});
  }
  // The data may list the clips in any order. The sort is stable, so clips with the same value
  // stay in the order they were written.
  std::ranges::stable_sort(state.motions, {}, &Graph::Motion::position);
}

Graph::State ReadState(const Graph& graph, const DataReader& data) {
  data.AllowOnly({"name", "clip", "blend", "speed", "speedParameter", "loop", "events"});
  Graph::State state{data["name"].Text()};
  state.id = NameHash(state.name);
  if (data.Has("clip") && data.Has("blend")) data.Fail("a state has a clip or a blend, not both");
  // A lone clip is stored as a single motion at 0, so both forms fill the same list. With neither
  // key the list stays empty.
  if (data.Has("clip")) state.motions.push_back({0, ReadClip(data["clip"])});
  if (data.Has("blend")) ReadBlend(graph, data["blend"], state);
  if (data.Has("speedParameter")) state.speedParameter = ReadParameterName(graph, data["speedParameter"]);
  ReadIfPresent(data, "speed", state.speed);
  ReadIfPresent(data, "loop", state.loop);
  ReadIfPresent(data, "events", state.events);
  return state;
}

Graph::Condition ReadCondition(const Graph& graph, const DataReader& data) {
  static constexpr std::pair<std::string_view, Test> kTests[] = {
      {"==", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}};

  const std::vector<std::string> words = Split(data.Text(), " ");
  // A lone name is a truth test: "IsMove" becomes NotEqual and "!IsMove" becomes Equal, with the
  // operand left at its default.
  if (words.size() == 1) {
    const bool negated = words[0].starts_with('!');
    // `negated` converts to 0 or 1, so substr drops the "!" and nothing else.
    return {ParameterNamed(graph, words[0].substr(negated), data), negated ? Test::Equal : Test::NotEqual};
  }
  // "Speed > 0.5" gives three words and the operand 0.5. The spaces are needed: "Speed>0.5" is one
  // word, and is looked up whole as a parameter's name.
  const auto operand = words.size() == 3 ? TryParse<double>(words[2]) : std::nullopt;
  for (const auto& [sign, test] : kTests) {
    // With no operand, because of a wrong count of words or a third word that is not a number, no
    // sign can match and the loop falls through to Fail.
    if (operand && words[1] == sign) return {ParameterNamed(graph, words[0], data), test, *operand};
  }
  data.Fail("expected a condition such as \"IsMove\", \"!IsMove\" or \"Speed > 0.5\"");
}

Graph::Transition ReadTransition(const Graph& graph, const Graph::Layer& layer, const DataReader& data) {
  data.AllowOnly({"from", "to", "when", "after", "duration"});
  // "to" is required and "from" is optional. Both are looked up in this layer alone, so a
  // transition cannot lead into another layer.
  Graph::Transition transition{.to = ReadStateName(layer, data["to"])};
  if (data.Has("from")) transition.from = ReadStateName(layer, data["from"]);
  for (const DataReader& item : ItemsIfPresent(data, "when")) {
    transition.conditions.push_back(ReadCondition(graph, item));
  }
  ReadIfPresent(data, "after", transition.after);
  ReadIfPresent(data, "duration", transition.duration);
  return transition;
}

// Serves the top level as well as the entries of "layers". The two allow different keys, so the
// caller checks those before calling.
Graph::Layer ReadStateMachine(const Graph& graph, const DataReader& data) {
  Graph::Layer layer;
  for (const DataReader& item : data["states"].Items()) {
    Graph::State state = ReadState(graph, item);
    // Names are compared by hash, so two different names with the same hash are refused as well.
    if (layer.FindState(state.id) != Graph::kNone) item.Fail("the name \"" + state.name + "\" is taken");
    layer.states.push_back(std::move(state));
  }
  if (layer.states.empty()) data["states"].Fail("expected at least one state");
  // The states are all in place by now, so a transition may name any of them, whatever their order
  // in the data.
  for (const DataReader& item : ItemsIfPresent(data, "transitions")) {
    layer.transitions.push_back(ReadTransition(graph, layer, item));
  }
  return layer;
}

}  // namespace

bool AnimatorGraph::Condition::Holds(double value) const {
  switch (test) {
    // The comparison is exact. A parameter set through SetFloat to 0.1 does not equal the operand
    // 0.1, which is parsed as a double, while 0.5 is the same in both.
    case Test::Equal: return value == operand;
    case Test::NotEqual: return value != operand;
    case Test::Less: return value < operand;
    case Test::Greater: return value > operand;
  }
  return false;
}

int AnimatorGraph::Layer::FindState(int id) const { return IndexOf(states, id); }
int AnimatorGraph::FindParameter(int id) const { return IndexOf(parameters, id); }

void ReadData(const DataReader& data, AnimatorGraph& graph) {
  data.AllowOnly({"parameters", "states", "transitions", "layers"});
  if (data.Has("parameters")) {
    const DataReader parameters = data["parameters"];
    for (const std::string& name : parameters.Keys()) graph.parameters.push_back(ReadParameter(name, parameters[name]));
  }
  graph.layers.push_back(ReadStateMachine(graph, data));
  for (const DataReader& item : ItemsIfPresent(data, "layers")) {
    item.AllowOnly({"name", "weight", "states", "transitions"});
    // The reference holds only until the next layer is added, which may move the list, so it is
    // used up within this turn of the loop.
    Graph::Layer& layer = graph.layers.emplace_back(ReadStateMachine(graph, item));
    ReadIfPresent(item, "name", layer.name);
    ReadIfPresent(item, "weight", layer.weight);
  }
}

}  // namespace engine
