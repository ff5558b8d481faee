/*
 * Multiplies local poses while climbing from a node, and stores the product at each ancestor so
 * that a later question about the same node resumes where the last climb stopped.
 */
#include "engine/widgets/controls/local_poses.h"

namespace engine {

Matrix4 LocalPoses::Between(const Node& from, const Node& to) {
  if (from_.get() != &from || from.transform().revision() != revision_) StartAt(from);
  // Asking for the node itself ends here as well, through the entry StartAt makes.
  if (const auto known = below_.find(&to); known != below_.end()) return known->second;
  while (next_) {
    const Transform& pose = next_->transform();
    product_ = Matrix4::TRS(pose.localPosition(), pose.localRotation(), pose.localScale()) * product_;
    next_ = next_->parent().get();
    if (!next_) break;
    below_.emplace(next_, product_);
    if (next_ == &to) return product_;
  }
  return to.transform().worldToLocal() * product_;
}

void LocalPoses::StartAt(const Node& from) {
  from_ = from;
  revision_ = from.transform().revision();
  below_.clear();
  below_.emplace(&from, Matrix4());
  next_ = &from;
  product_ = Matrix4();
}

}  // namespace engine
