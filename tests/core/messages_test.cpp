/*
 * Tests the message broker and the receiver built on it. A published message goes first to the
 * streams of its interfaces and then to the stream of its own type, all within the call to
 * Publish. The broker tests note what they hear in a vector, whose order is the point of most of
 * them. The last test adds the containers, which decide when a receiver starts and stops
 * listening.
 */
#include <gmock/gmock.h>

#include "core/messages/message_receiver.h"
#include "core/messages/placements.h"
#include "runtime/container.h"

namespace core {
namespace {

using namespace testing;

// The base is virtual so that a message with several interfaces can hold a single IMessage.
struct IProgression : virtual IMessage {};
struct Found final : IProgression, IMessagePlacement {
  std::string_view Placement() const override { return Placements::Game::ItemFound; }
};
struct Numbered final : IMessage {
  explicit Numbered(int number) : number(number) {}
  int number;
};

// The subscriptions are declared last and so end first, before the vector that their handlers
// write to.
class Broker : public Test {
 protected:
  template <class T>
  void Note(std::string what) {
    broker.Receive<T>().Subscribe(subscriptions, [this, what] { heard.push_back(what); });
  }

  AbstractMessageBroker broker;
  std::vector<std::string> heard;
  runtime::CompositeDisposable subscriptions;
};

TEST_F(Broker, ServesEveryInterfaceOfAMessageBeforeItsOwnType) {
  // Subscribed first but heard last, which shows that the order does not simply follow the
  // subscriptions.
  Note<Found>("exact");
  Note<IMessagePlacement>("placement");
  Note<IProgression>("progression");
  Note<IMessageActionButton>("button");
  Note<Numbered>("other");
  broker.Publish(Found());
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("placement", "progression", "exact"));

  // Published under the interface type, so the stream of Found is left out although the object is
  // one.
  broker.Publish<IProgression>(Found());
  EXPECT_THAT(heard, AllOf(Contains("progression").Times(1), Not(Contains("exact"))));
}

TEST_F(Broker, DeliversANestedMessageWholeBeforeTheOuterGoesOn) {
  broker.Receive<Numbered>().Subscribe(subscriptions, [this](const Numbered& message) {
    // The condition ends the recursion: message 2 is published from within the handling of 1 and
    // publishes nothing more.
    if (message.number == 1) broker.Publish(Numbered(2));
  });
  broker.Receive<Numbered>().Subscribe(
      subscriptions, [this](const Numbered& message) { heard.push_back(std::to_string(message.number)); });
  broker.Publish(Numbered(1));
  // The second handler gets the inner message before the outer one reaches it.
  EXPECT_THAT(heard, ElementsAre("2", "1"));
}

TEST_F(Broker, ASubscriptionMadeInAHandlerHearsThatMessageOnlyOnALaterStream) {
  // Taken once, so that the handler does not subscribe again with a further message.
  broker.Receive<IProgression>().Take(1).Subscribe(subscriptions, [this] {
    Note<IProgression>("same stream");
    Note<Found>("exact");
  });
  broker.Publish(Found());
  // The interface's stream was already delivering when it got its new subscriber, which misses
  // this message. The stream of the own type comes later and serves its new subscriber.
  EXPECT_THAT(heard, ElementsAre("exact"));
}

TEST_F(Broker, AHandlersErrorReachesThePublisherAndADisposedBrokerIsSilent) {
  // Ends after one message, so the second publication meets no throwing handler.
  broker.Receive<IProgression>().Take(1).Subscribe(subscriptions, [] { throw std::runtime_error("broken"); });
  Note<Found>("exact");
  EXPECT_THROW(broker.Publish(Found()), std::runtime_error);
  // The exception leaves Publish before the stream of the own type gets its turn.
  EXPECT_THAT(heard, IsEmpty());
  broker.Publish(Found());
  EXPECT_THAT(heard, SizeIs(1));

  broker.Dispose();
  broker.Publish(Found());
  EXPECT_THAT(heard, SizeIs(1));
  // A disposed broker ignores a publication, but asking it for a stream is an error.
  EXPECT_THAT([&] { broker.Receive<Found>(); }, ThrowsMessage<std::logic_error>(HasSubstr("MessageBroker")));
}

struct Listener final : MessageReceiver<IMessagePlacement, Numbered> {
  explicit Listener(IMessageBrokerService& broker) : MessageReceiver(broker) {}
  void OnReceive(const IMessagePlacement& message) override { heard.emplace_back(message.Placement()); }
  void OnReceive(const Numbered& message) override { heard.push_back(std::to_string(message.number)); }
  std::vector<std::string> heard;
};

// The virtual destructor makes the type polymorphic, so the name of the real class can be found
// through a reference to the base.
struct Control {
  virtual ~Control() = default;
};
struct SeasonLockerPresenter : Control {};

TEST(MessageReceiver, HearsItsMessagesFromItsInitializationUntilItIsDisposed) {
  runtime::FrameClock clock;
  runtime::Container project(clock);
  project.Install<MessageInstaller>();
  runtime::Container scene(project);
  scene.Bind<Listener>();
  scene.Build();
  auto& broker = project.Resolve<IMessageBrokerService>();
  auto& listener = scene.Resolve<Listener>();

  // Not heard: the scene is built, but its listener subscribes on initialization.
  broker.Publish(Numbered(1));
  scene.Initialize();
  broker.Publish(Numbered(2));
  broker.Publish(Found());
  broker.Publish(MessageActionButton::Create<Control>(SeasonLockerPresenter()));
  listener.Dispose();
  // Initializing again after the disposal must not revive the subscriptions, so the 3 stays out of
  // the list.
  listener.Initialize();
  broker.Publish(Numbered(3));
  EXPECT_THAT(listener.heard, ElementsAre("2", "msg_item_found", "SeasonLockerPresenter"));
}

}  // namespace
}  // namespace core
