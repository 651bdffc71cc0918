#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "support/engine/engine_rig.h"

namespace engine {

/// An overlay canvas on which a unit is a pixel.
struct UiFixture : testing::Test {
  static constexpr Vec2 kMiddle{540, 960};

  void TearDown() override { EXPECT_THAT(rig.log.errors, testing::IsEmpty()); }

  Node& Show(const std::string& json) {
    Node& node = rig.Spawn(json, &canvas);
    rig.Frames();
    return node;
  }
  template <class T>
  T& Show(const std::string& json) {
    return Show(json).RequireComponent<T>();
  }
  /// Of all that is drawn, in the picture's pixels.
  std::vector<Vertex> Vertices() {
    std::vector<Vertex> all;
    for (const DrawBatch& batch : rig.Engine().Draw().Batches())
      all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
    return all;
  }

  support::EngineRig rig;
  Node& canvas = rig.Spawn(R"({"components": {"Canvas": {}}})");
};

}  // namespace engine
