/*
 * Waits a frame, switches the node's horizontal layout group off for one frame, then on again, and
 * forces a layout at once.
 */
#include "core/common/align_horizontal_group.h"

#include "engine/scene/node.h"
#include "engine/ui/layout_groups.h"
#include "runtime/waits.h"

namespace core {

runtime::Task<> AlignHorizontalGroup::Realign() {
  const runtime::Ref row = GetNode().RequireComponent<engine::HorizontalLayoutGroup>();
  co_await runtime::NextFrame();
  row->SetEnabled(false);
  co_await runtime::NextFrame();
  row->SetEnabled(true);
  engine::ForceLayout(GetNode());
}

}  // namespace core
