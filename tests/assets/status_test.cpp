/*
 * Checks the small value types behind a load without an engine, a server or files. Byte counts and
 * status changes go in, and the derived megabytes and progress are read back. Failures are built
 * by hand as chains of nested exceptions to see which error type is found in them. The last two
 * tests cover how the progress and status of several parts merge into one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "assets/content/content_model.h"
#include "assets/gateway/delivery_error.h"
#include "assets/gateway/load_status.h"
#include "engine/delivery/remote_download_failure.h"

namespace assets {
namespace {

using Status = AssetLoadStatus::Status;
using enum Status;

// A megabyte is 1,000,000 bytes. 1.5 and 2.5 both round to 2, the even neighbour, while one byte
// more than 2.5 gives 3. The -1 of an unknown size shows as 0.
TEST(AssetLoadStatus, RoundsMegabytesWithHalvesToEven) {
  for (const auto& [bytes, megabytes] : std::vector<std::pair<int64_t, float>>{{-1, 0},
                                                                               {500'000, 0},
                                                                               {1'499'999, 1},
                                                                               {1'500'000, 2},
                                                                               {2'500'000, 2},
                                                                               {2'500'001, 3},
                                                                               {123'456'789, 123}})
    EXPECT_EQ(AssetLoadStatus(bytes, "").DownloadSizeMegabytes(), megabytes) << bytes;
}

TEST(AssetLoadStatus, ProgressFollowsEveryStatusButLoading) {
  AssetLoadStatus status(1, "");
  for (const auto& [value, progress] : {std::pair{Loading, 0.4f}, {NotLoaded, 0.f}, {Loaded, 1.f}}) {
    // The progress is put back to 0.4 before each status. Loading keeps that value, NotLoaded
    // forces it to 0 and Loaded to 1.
    status.SetProgress(0.4f);
    status.SetStatus(value);
    EXPECT_EQ(status.Progress().Value(), progress);
  }
}

// `throw_with_nested` attaches the exception being handled at that moment, so it has to be called
// inside the inner handler. `inner` must not be null, since it is rethrown.
std::exception_ptr Wrapped(const std::exception_ptr& inner) {
  try {
    try {
      std::rethrow_exception(inner);
    } catch (...) {
      std::throw_with_nested(std::runtime_error("outer"));
    }
  } catch (...) {
    return std::current_exception();
  }
}

// The type of the exception counts as well as its text: a plain runtime error with the same words
// gives nothing. The words are compared with case, so "request timeout" becomes UnknownError.
TEST(AssetDeliveryError, NamesTheFirstRemoteFailureOfAChain) {
  const auto remote = [](const char* text) {
    return std::make_exception_ptr(engine::RemoteDownloadFailure("a", text));
  };
  const auto typeOf = [](const std::exception_ptr& failure) {
    return AssetDeliveryError::TryGetDownloadError(failure);
  };
  EXPECT_EQ(typeOf(Wrapped(Wrapped(remote("Request timeout")))), AssetDeliveryErrorType::RequestTimeout);
  EXPECT_EQ(typeOf(remote("request timeout")), AssetDeliveryErrorType::UnknownError);
  EXPECT_EQ(typeOf(Wrapped(std::make_exception_ptr(std::runtime_error("Request timeout")))), std::nullopt);
  EXPECT_EQ(typeOf(nullptr), std::nullopt);
}

// The remote part takes precedence: unless it is Loaded, its status is the general one, even when
// the local part is Loaded. For progress the larger value counts, so 0.2 and 0.4 give 0.4.
TEST(ContentModel, CombinesItsTwoStatuses) {
  ContentModel<> model("id", ContentKeys({"key"}), {});
  model.SetRemote(std::make_shared<AssetLoadStatus>(1, ""));
  for (const auto& [remote, local, general] : {std::tuple{Loaded, NotLoaded, NotLoaded},
                                               {Loaded, Loading, Loading},
                                               {Loading, NotLoaded, Loading},
                                               {NotLoaded, Loaded, NotLoaded},
                                               {Loaded, Loaded, Loaded}}) {
    model.Remote()->SetStatus(remote);
    model.Local.SetStatus(local);
    EXPECT_EQ(model.General.LoadStatus().Value(), general);
  }
  for (const auto& [remote, local, general] : {std::tuple{.5f, 0.f, .5f}, {1.f, .6f, 1.f}, {.2f, .4f, .4f}}) {
    model.Remote()->SetProgress(remote);
    model.Local.SetProgress(local);
    EXPECT_FLOAT_EQ(model.General.Progress().Value(), general);
  }
}

TEST(CompositeProgress, AveragesItsPartsAndIgnoresThoseFromBeforeAReset) {
  CompositeProgress progress;
  std::vector<float> seen;
  const auto watching = progress.OnProgressChanged().Subscribe([&](float value) { seen.push_back(value); });
  const auto first = progress.CreateProgress();
  // This part is not kept, yet it counts in the average: the first part's 1 gives 0.5. After the
  // reset there is one part, so 0.25 is reported as it is, and the old callback reports nothing.
  progress.CreateProgress();
  first(1);
  progress.Reset();
  const auto fresh = progress.CreateProgress();
  first(1);
  fresh(0.25);
  EXPECT_THAT(seen, testing::ElementsAre(0.5, 0, 0.25));
}

}  // namespace
}  // namespace assets
