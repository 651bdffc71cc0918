#pragma once

#include <memory>
#include <vector>

#include "runtime/observable.h"
#include "runtime/waits.h"

namespace assets {

/// The average progress of any number of parts.
class CompositeProgress {
 public:
  CompositeProgress() = default;
  CompositeProgress(const CompositeProgress&) = delete;
  CompositeProgress& operator=(const CompositeProgress&) = delete;

  /// Adds a part at 0. Its receiver does nothing once the part is gone.
  runtime::ProgressReceiver CreateProgress(runtime::ProgressReceiver onProgressChange = {});
  /// Removes all parts and emits 0.
  void Reset();
  runtime::Observable<float> OnProgressChanged() const { return _onProgressChanged; }

 private:
  float Average() const;

  std::vector<std::shared_ptr<float>> _parts;
  runtime::Subject<float> _onProgressChanged;
};

}  // namespace assets
