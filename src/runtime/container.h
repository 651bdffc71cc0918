#pragma once

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/hooks.h"
#include "runtime/task_scope.h"
#include "runtime/type_id.h"

namespace runtime {

/// Makes and owns the services of one scope, the project's or a scene's, and runs their hooks.
///
///   container.Bind<PinsSetup, IPinsSetup>();   // one instance, as itself and as IPinsSetup
///
/// A service is made on first use, from a constructor whose parameters are references to bound
/// types. `Container&`, `TaskScope&` and `FrameClock&` are always bound, to those of the container
/// that holds the binding. A class that implements a hook of hooks.h is made by `Build`.
class Container {
  struct Entry;

 public:
  /// Options of a binding just made.
  class Binding {
   public:
    explicit Binding(Entry& entry) : _entry(entry) {}
    /// Made by `Build` even if nobody asks for it.
    Binding Eager();
    /// Hooks run by ascending order, 0 by default, and within one order in the order of binding.
    Binding WithOrder(int order);
    /// Each direct child container gets an instance of its own.
    Binding CopyIntoChildren();

   private:
    Entry& _entry;
  };

  explicit Container(FrameClock& clock);
  /// A scene's container. It must end before `parent`.
  explicit Container(Container& parent);
  ~Container();

  template <class Installer, class... Args>
  void Install(Args&&... args) {
    Installer::InstallBindings(*this, std::forward<Args>(args)...);
  }

  template <class T, class... Faces>
  Binding Bind() {
    return BindMethod<T, Faces...>([](Container& container) { return container.Create<T>(); });
  }
  /// `make(container)` returns the instance as a `unique_ptr` or `shared_ptr`.
  template <class T, class... Faces, class Make>
  Binding BindMethod(Make make) {
    return Add(FacesOf<T, Faces...>(),
               [make = std::move(make)](Container& container) -> std::shared_ptr<void> {
                 return std::shared_ptr<T>(make(container));
               });
  }
  /// Binds a value that the container keeps.
  template <class T, class... Faces>
  Binding BindValue(T value) {
    return BindMethod<T, Faces...>(
        [kept = std::make_shared<T>(std::move(value))](Container&) { return kept; });
  }
  /// Binds an object that outlives the container's use of it. Its hooks are not run.
  template <class T>
  void BindInstance(T& instance) {
    Add({FaceOf<T, T>()}, [&instance](Container&) { return Unowned(&instance); });
  }
  /// Binds the `T` of a private container that `install` fills; its other bindings stay hidden.
  template <class T, class... Faces>
  Binding BindFromSubContainer(const std::function<void(Container&)>& install) {
    Container& sub = AddSubContainer();
    install(sub);
    return Add(FacesOf<T, Faces...>(), [&sub](Container&) { return Unowned(&sub.Resolve<T>()); });
  }
  /// From now on `Face` yields a `Decorator`, whose first parameter is what `Face` yielded before.
  template <class Face, class Decorator>
  void Decorate() {
    BindMethod<Decorator, Face>([inner = Unbind(TypeId::Of<Face>())](Container& container) {
      return container.Create<Decorator>(*static_cast<Face*>(inner()));
    });
  }

  /// Looks here, then in the parents. Throws, naming the chain of types, when the binding is missing,
  /// ambiguous or circular.
  template <class T>
  T& Resolve() {
    return *static_cast<T*>(Find(TypeId::Of<T>(), true));
  }
  template <class T>
  T* TryResolve() {
    return static_cast<T*>(Find(TypeId::Of<T>(), false));
  }
  /// Everything bound as `T` in this container itself, in the order of binding.
  template <class T>
  std::vector<T*> ResolveAll() {
    std::vector<T*> all;
    for (void* instance : FindAll(TypeId::Of<T>())) all.push_back(static_cast<T*>(instance));
    return all;
  }

  /// A new `T` for the caller to own: `leading` are its first arguments, the rest are resolved.
  template <class T, class... Args>
  std::unique_ptr<T> Create(Args&&... leading) {
    return Construct<T>(std::index_sequence<>(), std::forward<Args>(leading)...);
  }

  TaskScope& Tasks() { return _tasks; }
  Container* Parent() const { return _parent; }

  /// Makes the eager services and those with hooks.
  void Build();
  /// Runs the initialize hooks; an error reaches the caller.
  void Initialize();
  /// Errors of these hooks are logged. They stop when `Tasks()` is disposed.
  void Tick();
  void PostFrameTick();
  /// Ends `Tasks()`, runs the dispose hooks, then destroys the services, newest first.
  void Dispose();

 private:
  using Make = std::function<std::shared_ptr<void>(Container&)>;
  struct Face {
    TypeId type;
    void* (*cast)(void*);
  };
  struct Provider {
    Entry* entry;
    void* (*cast)(void*);
  };

  /// Turns into whichever reference a constructor of `Owner` asks for.
  template <class Owner, size_t>
  struct Argument {
    template <class T>
      requires(!std::is_same_v<std::remove_cv_t<T>, Owner>)
    operator T&() const {
      return container.Resolve<std::remove_cv_t<T>>();
    }
    Container& container;
  };

  template <class T, size_t... Index, class... Args>
  std::unique_ptr<T> Construct(std::index_sequence<Index...>, Args&&... leading) {
    if constexpr (std::is_constructible_v<T, Args..., Argument<T, Index>...>) {
      return std::make_unique<T>(std::forward<Args>(leading)..., Argument<T, Index>{*this}...);
    } else {
      static_assert(sizeof...(Index) < 20,
                    "The class is abstract, or no public constructor takes only references");
      if constexpr (sizeof...(Index) < 20)
        return Construct<T>(std::make_index_sequence<sizeof...(Index) + 1>(), std::forward<Args>(leading)...);
    }
  }

  template <class T, class As>
  static Face FaceOf() {
    return {TypeId::Of<As>(), [](void* instance) -> void* {
              return const_cast<std::remove_cv_t<As>*>(static_cast<As*>(static_cast<T*>(instance)));
            }};
  }
  template <class T, class... Faces>
  static std::vector<Face> FacesOf() {
    std::vector<Face> faces{FaceOf<T, T>(), FaceOf<T, Faces>()...};
    if constexpr (std::is_base_of_v<IInitializable, T>) faces.push_back(FaceOf<T, IInitializable>());
    if constexpr (std::is_base_of_v<ITickable, T>) faces.push_back(FaceOf<T, ITickable>());
    if constexpr (std::is_base_of_v<IPostFrameTickable, T>) faces.push_back(FaceOf<T, IPostFrameTickable>());
    if constexpr (std::is_base_of_v<IDisposable, T>) faces.push_back(FaceOf<T, IDisposable>());
    return faces;
  }
  static std::shared_ptr<void> Unowned(const void* instance);

  Container(FrameClock& clock, Container* parent, Container* owner);
  Binding Add(std::vector<Face> faces, Make make);
  Container& AddSubContainer();
  std::function<void*()> Unbind(TypeId face);
  void* Find(TypeId face, bool required);
  std::vector<void*> FindAll(TypeId face);
  void* InstanceOf(Provider provider);
  template <class Hook>
  std::vector<Hook*> Hooks();
  [[noreturn]] void Fail(std::string_view problem, TypeId type);

  FrameClock& _clock;
  Container* _parent;
  /// Itself, or for a sub-container the container that keeps its services.
  Container& _owner;
  /// The types being made right now, outermost first; shared by the whole family.
  std::shared_ptr<std::vector<TypeId>> _making;
  std::vector<std::unique_ptr<Entry>> _entries;
  std::map<TypeId, std::vector<Provider>> _providers;
  std::vector<std::unique_ptr<Container>> _subContainers;
  std::vector<std::pair<Entry*, std::shared_ptr<void>>> _instances;
  std::vector<ITickable*> _tickables;
  std::vector<IPostFrameTickable*> _postFrameTickables;
  std::vector<IDisposable*> _disposables;
  bool _disposed = false;
  TaskScope _tasks;
};

}  // namespace runtime
