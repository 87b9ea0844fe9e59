#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace nuperika {

// Runs `work` on batches in worker threads and hands them back in the order
// they came, with a fixed number in flight, so that memory does not grow with
// the input however long it is. One thread feeds it and takes the results.
// While that thread waits for a batch, it calls `while_waiting`, when given,
// about ten times a second, so that a long batch still shows work going on.
template <typename Batch>
class OrderedPipeline {
 public:
  OrderedPipeline(unsigned workers, std::size_t in_flight, std::function<void(Batch&)> work,
                  std::function<void()> while_waiting = {})
      : slots_(in_flight), work_(std::move(work)), while_waiting_(std::move(while_waiting)) {
    for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { serve(); });
  }
  OrderedPipeline(const OrderedPipeline&) = delete;
  OrderedPipeline& operator=(const OrderedPipeline&) = delete;
  ~OrderedPipeline() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    work_ready_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  // Queues `batch`, leaving in it an earlier, delivered batch to refill. When
  // as many batches are in flight as there are places, it first waits for the
  // oldest. Every batch finished by then goes to `deliver`, in order.
  template <typename Deliver>
  void push(Batch& batch, Deliver&& deliver) {
    if (submitted_ - delivered_ == slots_.size()) deliver_oldest(deliver);
    Slot& slot = slots_[submitted_ % slots_.size()];
    std::swap(slot.batch, batch);
    {
      const std::lock_guard lock(mutex_);
      slot.done = false;
      queue_.push_back(submitted_);
    }
    ++submitted_;
    work_ready_.notify_one();
    while (delivered_ < submitted_ && is_done(delivered_)) deliver_oldest(deliver);
  }

  // Waits for every batch in flight and hands each to `deliver`, in order.
  template <typename Deliver>
  void drain(Deliver&& deliver) {
    while (delivered_ < submitted_) deliver_oldest(deliver);
  }

 private:
  struct Slot {
    Batch batch{};
    bool done = true;
  };

  bool is_done(std::size_t sequence) {
    const std::lock_guard lock(mutex_);
    return slots_[sequence % slots_.size()].done;
  }

  template <typename Deliver>
  void deliver_oldest(Deliver& deliver) {
    Slot& slot = slots_[delivered_ % slots_.size()];
    {
      std::unique_lock lock(mutex_);
      const auto done = [&slot] { return slot.done; };
      if (!while_waiting_) {
        batch_done_.wait(lock, done);
      } else {
        while (!batch_done_.wait_for(lock, waiting_period, done)) {
          lock.unlock();
          while_waiting_();
          lock.lock();
        }
      }
    }
    deliver(slot.batch);
    ++delivered_;
  }

  void serve() {
    for (;;) {
      std::size_t sequence = 0;
      {
        std::unique_lock lock(mutex_);
        work_ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        sequence = queue_.front();
        queue_.pop_front();
      }
      Slot& slot = slots_[sequence % slots_.size()];
      work_(slot.batch);
      {
        const std::lock_guard lock(mutex_);
        slot.done = true;
      }
      batch_done_.notify_all();
    }
  }

  static constexpr std::chrono::milliseconds waiting_period{100};

  std::vector<Slot> slots_;
  std::function<void(Batch&)> work_;
  std::function<void()> while_waiting_;
  std::mutex mutex_;
  std::condition_variable work_ready_;
  std::condition_variable batch_done_;
  std::deque<std::size_t> queue_;
  bool stopping_ = false;
  std::size_t submitted_ = 0;  // only the feeding thread touches these two
  std::size_t delivered_ = 0;
  std::vector<std::thread> threads_;
};

}  // namespace nuperika
