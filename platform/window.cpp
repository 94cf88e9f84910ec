// Handles, the send path and the thread's message queue.
#include "platform/window.h"

#include <deque>
#include <utility>

namespace vantrel::platform {

namespace {

struct QueuedMessage {
  HWND window;
  std::uint32_t msg;
  MPARAM mp1;
  MPARAM mp2;
};

struct WindowRegistry {
  std::unordered_map<HWND, WindowObject*> objects;
  // Handles are never reused, so a message queued for a destroyed window
  // cannot reach a new one. 0 and the desktop (1) are taken.
  HWND next = 0x100;
  std::deque<QueuedMessage> queue;
  bool quit = false;
  std::function<void()> waker;
};

WindowRegistry& Registry() {
  static WindowRegistry registry;
  return registry;
}

}  // namespace

WindowObject::WindowObject() : handle_(Registry().next++) { Registry().objects[handle_] = this; }

WindowObject::~WindowObject() { Registry().objects.erase(handle_); }

MRESULT WindowObject::DefaultProc(const WINMSG&) { return 0; }

WindowObject* WindowFromHandle(HWND window) {
  auto& objects = Registry().objects;
  auto it = objects.find(window);
  return it == objects.end() ? nullptr : it->second;
}

MRESULT SendMsg(HWND window, std::uint32_t msg, MPARAM mp1, MPARAM mp2) {
  WindowObject* object = WindowFromHandle(window);
  if (object == nullptr) return 0;
  WINMSG message{window, msg, mp1, mp2, false, 0};
  object->WindowProc(message);
  if (!message.handled) return object->DefaultProc(message);
  return message.result;
}

bool PostMsg(HWND window, std::uint32_t msg, MPARAM mp1, MPARAM mp2) {
  WindowRegistry& registry = Registry();
  if (registry.objects.find(window) == registry.objects.end()) return false;
  const bool wasEmpty = registry.queue.empty();
  registry.queue.push_back({window, msg, mp1, mp2});
  if (wasEmpty && registry.waker) registry.waker();
  return true;
}

bool DispatchPostedMessages() {
  WindowRegistry& registry = Registry();
  while (!registry.quit && !registry.queue.empty()) {
    const QueuedMessage next = registry.queue.front();
    registry.queue.pop_front();
    SendMsg(next.window, next.msg, next.mp1, next.mp2);
  }
  return !registry.quit;
}

void ClearMessageQueue() { Registry().queue.clear(); }

void PostQuitMessage() { Registry().quit = true; }
bool QuitPosted() { return Registry().quit; }
void ResetQuit() { Registry().quit = false; }

void SetQueueWaker(std::function<void()> waker) { Registry().waker = std::move(waker); }

}  // namespace vantrel::platform
