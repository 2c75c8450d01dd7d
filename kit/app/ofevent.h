#pragma once
// An event that calls its listeners' member functions with an argument of type Args.
// A listener may add or remove listeners (itself included) while the event notifies: a
// listener removed during a notification is not called after its removal, one added during
// it is first called at the next notification. Adding the same listener twice has no effect.
//
//   struct Counter { int n = 0; void tick(ofEventArgs&) { ++n; } };
//   Counter counter;
//   ofAddListener(ofEvents().update, &counter, &Counter::tick);
//   ...
//   ofRemoveListener(ofEvents().update, &counter, &Counter::tick);

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <vector>

template <typename Args>
class ofEvent {
 public:
  template <class Listener, class Owner>
  void add(Listener* listener, void (Owner::*method)(Args&)) {
    Key key = makeKey(listener, method);
    if (find(key) != entries_.end())
      return;
    Owner* owner = listener;
    entries_.push_back({key, nextId_++, [owner, method](Args& args) { (owner->*method)(args); }});
  }

  template <class Listener, class Owner>
  void remove(Listener* listener, void (Owner::*method)(Args&)) {
    auto it = find(makeKey(listener, method));
    if (it != entries_.end())
      entries_.erase(it);
  }

  void notify(Args& args) {
    std::vector<unsigned long> ids;
    ids.reserve(entries_.size());
    for (const Entry& entry : entries_)
      ids.push_back(entry.id);
    for (unsigned long id : ids) {
      for (const Entry& entry : entries_) {
        if (entry.id != id)
          continue;
        std::function<void(Args&)> call = entry.call;  // the entry may go away during the call
        call(args);
        break;
      }
    }
  }

  std::size_t size() const { return entries_.size(); }

 private:
  struct Key {
    const void* owner;
    std::array<unsigned char, 32> method;
    bool operator==(const Key& other) const {
      return owner == other.owner && method == other.method;
    }
  };
  struct Entry {
    Key key;
    unsigned long id;
    std::function<void(Args&)> call;
  };

  template <class Listener, class Owner>
  static Key makeKey(Listener* listener, void (Owner::*method)(Args&)) {
    static_assert(sizeof(method) <= sizeof(Key::method), "member pointer too large");
    Key key{static_cast<const void*>(static_cast<Owner*>(listener)), {}};
    std::memcpy(key.method.data(), &method, sizeof(method));
    return key;
  }

  typename std::vector<Entry>::iterator find(const Key& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->key == key)
        return it;
    return entries_.end();
  }

  std::vector<Entry> entries_;
  unsigned long nextId_ = 0;
};

template <typename Args, class Listener, class Owner>
void ofAddListener(ofEvent<Args>& event, Listener* listener, void (Owner::*method)(Args&)) {
  event.add(listener, method);
}

template <typename Args, class Listener, class Owner>
void ofRemoveListener(ofEvent<Args>& event, Listener* listener, void (Owner::*method)(Args&)) {
  event.remove(listener, method);
}

template <typename Args>
void ofNotifyEvent(ofEvent<Args>& event, Args& args) {
  event.notify(args);
}
