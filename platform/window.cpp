// Handles, the send path and the thread's message queue. Windows live on the
// thread that created the first of them (the window thread); other threads
// (the setup worker) may post, and may send, which then waits until the
// window thread has run the message.
#include "platform/window.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "common/invariant.h"

namespace vantrel::platform {

namespace {

struct CrossThreadReply {
  std::mutex mutex;
  std::condition_variable done;
  bool ready = false;
  MRESULT result = 0;
};

struct QueuedMessage {
  HWND window;
  std::uint32_t msg;
  MPARAM mp1;
  MPARAM mp2;
  std::shared_ptr<CrossThreadReply> reply;  // set for a send from another thread
};

struct WindowRegistry {
  std::mutex mutex;
  std::unordered_map<HWND, WindowObject*> objects;
  // Handles are never reused, so a message queued for a destroyed window
  // cannot reach a new one. 0 and the desktop (1) are taken.
  HWND next = 0x100;
  std::deque<QueuedMessage> queue;
  bool quit = false;
  std::function<void()> waker;
  std::thread::id windowThread = std::this_thread::get_id();
};

WindowRegistry& Registry() {
  static WindowRegistry registry;
  return registry;
}

MRESULT Deliver(HWND window, std::uint32_t msg, MPARAM mp1, MPARAM mp2) {
  WindowObject* object = WindowFromHandle(window);
  if (object == nullptr) return 0;
  WINMSG message{window, msg, mp1, mp2, false, 0};
  object->WindowProc(message);
  if (!message.handled) return object->DefaultProc(message);
  return message.result;
}

// Appends under the lock; wakes the window system outside it.
bool Enqueue(QueuedMessage message) {
  WindowRegistry& registry = Registry();
  std::function<void()> waker;
  {
    std::lock_guard lock(registry.mutex);
    if (registry.objects.find(message.window) == registry.objects.end()) return false;
    const bool wasEmpty = registry.queue.empty();
    registry.queue.push_back(std::move(message));
    if (wasEmpty) waker = registry.waker;
  }
  if (waker) waker();
  return true;
}

}  // namespace

WindowObject::WindowObject() {
  WindowRegistry& registry = Registry();
  std::lock_guard lock(registry.mutex);
  handle_ = registry.next++;
  const bool fresh = registry.objects.emplace(handle_, this).second;
  VANTREL_ASSERT(fresh);  // handles are never reused
}

WindowObject::~WindowObject() {
  WindowRegistry& registry = Registry();
  std::lock_guard lock(registry.mutex);
  registry.objects.erase(handle_);
}

MRESULT WindowObject::DefaultProc(const WINMSG&) { return 0; }

WindowObject* WindowFromHandle(HWND window) {
  WindowRegistry& registry = Registry();
  std::lock_guard lock(registry.mutex);
  auto it = registry.objects.find(window);
  return it == registry.objects.end() ? nullptr : it->second;
}

MRESULT SendMsg(HWND window, std::uint32_t msg, MPARAM mp1, MPARAM mp2) {
  if (std::this_thread::get_id() == Registry().windowThread) return Deliver(window, msg, mp1, mp2);
  auto reply = std::make_shared<CrossThreadReply>();
  if (!Enqueue({window, msg, mp1, mp2, reply})) return 0;
  std::unique_lock lock(reply->mutex);
  reply->done.wait(lock, [&] { return reply->ready; });
  return reply->result;
}

bool PostMsg(HWND window, std::uint32_t msg, MPARAM mp1, MPARAM mp2) {
  return Enqueue({window, msg, mp1, mp2, nullptr});
}

bool DispatchPostedMessages() {
  WindowRegistry& registry = Registry();
  for (;;) {
    QueuedMessage next;
    {
      std::lock_guard lock(registry.mutex);
      if (registry.quit || registry.queue.empty()) return !registry.quit;
      next = std::move(registry.queue.front());
      registry.queue.pop_front();
    }
    const MRESULT result = Deliver(next.window, next.msg, next.mp1, next.mp2);
    if (next.reply) {
      std::lock_guard lock(next.reply->mutex);
      next.reply->result = result;
      next.reply->ready = true;
      next.reply->done.notify_all();
    }
  }
}

std::vector<POSTEDMSG> PeekPostedMessages() {
  WindowRegistry& registry = Registry();
  std::lock_guard lock(registry.mutex);
  std::vector<POSTEDMSG> messages;
  for (const QueuedMessage& message : registry.queue)
    messages.push_back({message.window, message.msg, message.mp1, message.mp2});
  return messages;
}

void ClearMessageQueue() {
  WindowRegistry& registry = Registry();
  std::deque<QueuedMessage> dropped;
  {
    std::lock_guard lock(registry.mutex);
    dropped.swap(registry.queue);
  }
  // A sender waiting on a dropped message is released with 0.
  for (QueuedMessage& message : dropped) {
    if (!message.reply) continue;
    std::lock_guard lock(message.reply->mutex);
    message.reply->ready = true;
    message.reply->done.notify_all();
  }
}

void PostQuitMessage() {
  std::function<void()> waker;
  {
    std::lock_guard lock(Registry().mutex);
    Registry().quit = true;
    waker = Registry().waker;
  }
  if (waker) waker();
}
bool QuitPosted() {
  std::lock_guard lock(Registry().mutex);
  return Registry().quit;
}
void ResetQuit() {
  std::lock_guard lock(Registry().mutex);
  Registry().quit = false;
}

void SetQueueWaker(std::function<void()> waker) {
  std::lock_guard lock(Registry().mutex);
  Registry().waker = std::move(waker);
}

}  // namespace vantrel::platform
