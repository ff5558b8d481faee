/*
 * Publishes ProfileTool and its five adjustable fields under fixed text names, which do not follow
 * when a C++ member is renamed.
 */
#include "scene/bindings.h"

#include "engine/core/describe.h"
#include "scene/profiling/profile_tool.h"

void scene::RegisterProfilingTypes(engine::Types& types) {
  types.Component<ProfileTool>("ProfileTool")
      .Field("_Pos", &ProfileTool::_Pos)
      .Field("_Padding", &ProfileTool::_Padding)
      .Field("_UpdateInterval", &ProfileTool::_UpdateInterval)
      .Field("_ToolBarSelect", &ProfileTool::_ToolBarSelect)
      .Field("_IsOpen", &ProfileTool::_IsOpen);
}
