/*
 * Keeps a chosen index in step with its caption, and builds the open list anew each time it is
 * shown. Show copies the template, fills it with one row per option, lays a click-catching sheet
 * beneath it and turns it upwards if it would leave the screen. A row's toggle leads back through
 * Hide and SetValue, and Hide destroys both the list and the sheet.
 */
#include "engine/widgets/controls/dropdown.h"

#include <algorithm>

#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/events/raycaster.h"

namespace engine {
namespace {

constexpr int kListOrder = 30'000;

void SortAt(Node& node, int order) {
  // A canvas with a sorting order of its own lifts the node out of its parent's drawing order.
  Canvas& canvas = node.GetOrAddComponent<Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingOrder = order;
  node.GetOrAddComponent<UiRaycaster>();
}

}  // namespace

// With no options the upper bound would be -1, so it is raised to 0 and the answer is 0.
int Dropdown::LimitIndex(int index) const { return Clamp(index, 0, std::max(static_cast<int>(options.size()) - 1, 0)); }

void Dropdown::Set(int index, bool notify) {
  const bool changed = Change(value_, LimitIndex(index));
  // Done even when the index stays the same, since the options behind it may have changed, and
  // before the event, so that listeners find the caption up to date.
  RefreshShownValue();
  if (changed && notify) Raise(onValueChanged, value_);
}

void Dropdown::AddOption(std::shared_ptr<DropdownOption> option) {
  options.push_back(std::move(option));
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  SetValueWithoutNotify(0);
}

void Dropdown::RefreshShownValue() { Present(LimitIndex(value_), captionText, captionImage); }

void Dropdown::Present(int index, const Ref<Text>& text, const Ref<Image>& image) const {
  // An index past the end or a null option is shown as a default option: empty text and the image
  // switched off.
  const bool known = index < std::ssize(options) && options[index];
  const DropdownOption option = known ? *options[index] : DropdownOption();
  if (text) text->SetText(option.text);
  if (image) image->SetSprite(option.image);
  if (image) image->SetEnabled(option.image != nullptr);
}

void Dropdown::Show() {
  const auto canvas = node().GetComponentInParent<Canvas>();
  if (list_ || !canvas || !IsInteractable()) return;
  const auto row = listTemplate ? listTemplate->node().GetComponentInChildren<Toggle>() : nullptr;
  // The toggle must lie below the template's own node, and its parent must have a rect, because
  // AddRows sizes that parent. The check comes before anything is created.
  if (!row || &row->node() == &listTemplate->node() || !row->node().parent()->rect()) {
    throw InvalidOperationError("the dropdown \"" + name() + "\" has no list template with a toggle inside");
  }
  Node& list = Instantiate(listTemplate->node(), listTemplate->node().parent());
  list_ = list;
  list.name = "Dropdown List";
  AddRows(row->node(), list.GetComponentInChildren<Toggle>()->node());
  SortAt(list, kListOrder);
  AddBlocker(canvas->root().node());
  KeepOnScreen(canvas->root().rect());
  list.SetActive(true);
}

// Each row is a copy of the model as it shows that row's option.
void Dropdown::AddRows(Node& model, Node& placeholder) {
  UiRect& content = *placeholder.parent()->rect();
  const float rowHeight = model.rect()->rect().height;
  const int count = static_cast<int>(options.size());
  placeholder.SetActive(false);
  for (int index = 0; index < count; ++index) {
    // The item references point into the template's row, so that row is filled first and the copy
    // takes its content along.
    Present(index, itemText, itemImage);
    Node& row = Instantiate(model, content.node());
    row.name = "Item " + std::to_string(index);
    UiRect& area = *row.rect();
    area.SetAnchorMin({area.anchorMin().x, 1});
    area.SetAnchorMax({area.anchorMax().x, 1});
    area.SetSize(1, rowHeight);
    // Anchored to the top, a row's pivot lies this far down: with rows 20 high and a pivot of 0.5,
    // row 0 is at -10 and row 2 at -50.
    area.SetAnchoredPosition(
        {area.anchoredPosition().x, -rowHeight * (static_cast<float>(index + 1) - area.pivot().y)});

    Toggle& toggle = *row.GetComponent<Toggle>();
    toggle.SetIsOnWithoutNotify(index == value_);
    // The toggle's new value is ignored, so clicking the row already chosen, which turns it off,
    // closes the list too. Hiding first lets value listeners find the dropdown closed.
    toggle.onValueChanged.Add([self = Ref(this), index](bool) {
      if (self) self->Hide();
      if (self) self->SetValue(index);
    });
  }
  const float height = rowHeight * static_cast<float>(count);
  UiRect& list = *list_->rect();
  // The list shrinks to few rows but never grows: in a list 150 high, 3 rows of 20 make it 60,
  // while 10 rows leave it at 150 over a content of 200.
  if (height < list.rect().height) list.SetSize(1, height);
  content.SetSize(1, height);
}

// An unseen sheet under the list takes the click that closes it.
void Dropdown::AddBlocker(Node& root) {
  Node& blocker = CreateWidgetNode("Dropdown Blocker", root);
  blocker_ = blocker;
  FillParent(*blocker.rect());
  SortAt(blocker, kListOrder - 1);
  Button& button = blocker.AddComponent<Button>();
  // Keeps the button from fading its state colours onto the sheet.
  button.transition = Transition::Plain;
  blocker.AddComponent<Graphic>().SetTint(Color::Clear());
  button.onClick.Add({this, &Dropdown::Hide});
}

// A list that would hang off the bottom opens upwards.
void Dropdown::KeepOnScreen(UiRect& screen) {
  UiRect& list = *list_->rect();
  if (TransformRect(screen.worldToLocal() * list.localToWorld(), list.rect()).y >= screen.rect().y) return;
  const auto mirrored = [](Vector2 fraction, float y) { return Vector2{fraction.x, 1 - y}; };
  // Read before the setters run, as each new anchor is made from the opposite old one, which keeps
  // the minimum below the maximum. Anchors at y 0 with pivot 1 and offset 2 become anchors at 1,
  // pivot 0 and offset -2.
  const Vector2 min = list.anchorMin(), max = list.anchorMax(), position = list.anchoredPosition();
  list.SetAnchorMin(mirrored(min, max.y));
  list.SetAnchorMax(mirrored(max, min.y));
  list.SetPivot(mirrored(list.pivot(), list.pivot().y));
  list.SetAnchoredPosition({position.x, -position.y});
}

void Dropdown::Hide() {
  Destroy(std::exchange(list_, {}));
  Destroy(std::exchange(blocker_, {}));
}

void Dropdown::OnEnable() {
  ClickControl::OnEnable();
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  // The sheet hangs under the root canvas, not under the dropdown, so it has to be removed
  // explicitly.
  Hide();
  ClickControl::OnDisable();
}

}  // namespace engine
