/*
 * Stores bindings and makes their instances on demand. Add files an entry under each of its faces,
 * Find looks for a face from a container up through its parents, and InstanceOf runs the entry's
 * factory and records the result with the owner. Build must come before Tick, PostFrameTick and
 * Dispose, as it fills the lists of hooks they run.
 */
#include "runtime/container.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/log.h"
#include "runtime/scope_exit.h"

namespace runtime {

struct Container::Entry {
  /// The first is the class itself.
  std::vector<Face> faces;
  Make make;
  int order = 0;
  bool eager = false;
  bool copiedIntoChildren = false;
  bool beingMade = false;
  // Null until made. The owner's list of instances holds the ownership; this is only a quick way
  // to it.
  void* instance = nullptr;
};

Container::Binding Container::Binding::Eager() {
  _entry.eager = true;
  return *this;
}

Container::Binding Container::Binding::WithOrder(int order) {
  _entry.order = order;
  return *this;
}

Container::Binding Container::Binding::CopyIntoChildren() {
  _entry.copiedIntoChildren = true;
  return *this;
}

Container::Container(FrameClock& clock) : Container(clock, nullptr, nullptr) { BindInstance(clock); }

Container::Container(Container& parent) : Container(parent._clock, &parent, nullptr) {
  for (const auto& entry : parent._entries) {
    if (!entry->copiedIntoChildren) continue;
    // The copy is not itself marked for copying, so it goes no further than direct children.
    Binding copy = Add(entry->faces, entry->make).WithOrder(entry->order);
    if (entry->eager) copy.Eager();
  }
}

Container::Container(FrameClock& clock, Container* parent, Container* owner)
    : _clock(clock),
      _parent(parent),
      _owner(owner ? *owner : *this),
      _making(parent ? parent->_making : std::make_shared<std::vector<TypeId>>()),
      _tasks(clock) {
  BindInstance(*this);
  // A sub-container hands out its owner's tasks, so its services' routines end with the owner.
  BindInstance(_owner._tasks);
}

Container::~Container() { Dispose(); }

std::shared_ptr<void> Container::Unowned(const void* instance) {
  // Sharing ownership with an empty pointer gives one that never deletes its object.
  return {std::shared_ptr<void>(), const_cast<void*>(instance)};
}

Container::Binding Container::Add(std::vector<Face> faces, Make make) {
  // Each entry has its own allocation, so pointers to it stay valid as the list grows.
  Entry& entry = *_entries.emplace_back(std::make_unique<Entry>(std::move(faces), std::move(make)));
  for (const Face& face : entry.faces) {
    std::vector<Provider>& providers = _providers[face.type];
    // A face can be listed twice, by the caller and as a detected hook. Filing it once keeps
    // Resolve unambiguous and the hook from running twice.
    if (providers.empty() || providers.back().entry != &entry) providers.push_back({&entry, face.cast});
  }
  return Binding(entry);
}

Container& Container::AddSubContainer() {
  return *_subContainers.emplace_back(new Container(_clock, this, &_owner));
}

std::function<void*()> Container::Unbind(TypeId face) {
  const auto removed = _providers.extract(face);
  if (!removed) Fail("Nothing to decorate is bound as", face);
  // The old provider is called only when the decorator is made. Its entry stays in the list, and
  // its other faces still lead to it.
  return [this, provider = removed.mapped().back()] { return InstanceOf(provider); };
}

void* Container::Find(TypeId face, bool required) {
  for (Container* container = this; container; container = container->_parent) {
    const auto found = container->_providers.find(face);
    if (found == container->_providers.end()) continue;
    if (found->second.size() > 1) Fail("More than one binding for", face);
    // The nearest container with the face wins, and it makes the instance itself, so the service's
    // own needs are looked up from there and not from the container that asked.
    return container->InstanceOf(found->second.front());
  }
  if (required) Fail("No binding for", face);
  return nullptr;
}

std::vector<void*> Container::FindAll(TypeId face) {
  std::vector<void*> all;
  if (const auto found = _providers.find(face); found != _providers.end())
    for (const Provider& provider : found->second) all.push_back(InstanceOf(provider));
  return all;
}

void* Container::InstanceOf(Provider provider) {
  Entry& entry = *provider.entry;
  if (!entry.instance) {
    const TypeId type = entry.faces.front().type;
    if (_owner._disposed) Fail("The container has ended and cannot make", type);
    if (entry.beingMade) Fail("Circular dependency on", type);
    entry.beingMade = true;
    _making->push_back(type);
    // Runs on an exception as well, so a failed make can be tried again and leaves no stale type
    // in the chain.
    const ScopeExit made([&] {
      entry.beingMade = false;
      _making->pop_back();
    });
    std::shared_ptr<void> instance = entry.make(*this);
    entry.instance = instance.get();
    // Recorded after the factory returns, so services resolved during construction stand earlier
    // in the list and are destroyed later.
    _owner._instances.emplace_back(&entry, std::move(instance));
  }
  return provider.cast(entry.instance);
}

void Container::Fail(std::string_view problem, TypeId type) {
  std::string chain;
  // If A is making B, and B asks for an unbound C, the brackets show the names as "A -> B -> C".
  for (TypeId outer : *_making) chain += fmt::format("{} -> ", outer.Name());
  throw std::logic_error(fmt::format("{} {} ({}{})", problem, type.FullName(), chain, type.Name()));
}

template <class Hook>
std::vector<Hook*> Container::Hooks() {
  // Sorts a copy, which leaves the binding order intact and stays valid if making a service adds
  // bindings.
  std::vector<Provider> providers = _providers[TypeId::Of<Hook>()];
  std::ranges::stable_sort(providers, {}, [](const Provider& provider) { return provider.entry->order; });
  std::vector<Hook*> hooks;
  for (const Provider& provider : providers) hooks.push_back(static_cast<Hook*>(InstanceOf(provider)));
  return hooks;
}

void Container::Build() {
  // Goes by index, as a service made here may bind more through its Container& and so move the
  // list's storage.
  for (size_t i = 0; i < _entries.size(); ++i) {
    Entry& entry = *_entries[i];
    if (entry.eager) InstanceOf({&entry, entry.faces.front().cast});
  }
  // The result is not needed: this makes every such service before the first Initialize runs.
  Hooks<IInitializable>();
  _tickables = Hooks<ITickable>();
  _postFrameTickables = Hooks<IPostFrameTickable>();
  _disposables = Hooks<IDisposable>();
}

void Container::Initialize() {
  for (IInitializable* service : Hooks<IInitializable>()) service->Initialize();
}

void Container::Tick() {
  for (ITickable* service : _tickables)
    if (!_tasks.IsDisposed()) LogFailures([&] { service->Tick(); });
}

void Container::PostFrameTick() {
  for (IPostFrameTickable* service : _postFrameTickables)
    if (!_tasks.IsDisposed()) LogFailures([&] { service->PostFrameTick(); });
}

void Container::Dispose() {
  _tasks.Dispose();
  // Taking the list leaves it empty, so the destructor's call does not run the hooks again.
  // Services can still be made during the hooks, as the flag is set after them.
  for (IDisposable* service : std::exchange(_disposables, {})) LogFailures([&] { service->Dispose(); });
  _disposed = true;
  while (!_instances.empty()) {
    const auto [entry, instance] = std::move(_instances.back());
    _instances.pop_back();
    // Cleared before the instance is released at the end of this pass, so the entry never points
    // to a destroyed service.
    entry->instance = nullptr;
  }
}

}  // namespace runtime
