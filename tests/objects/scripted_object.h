#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/base.h"

namespace ZAN::test {

// A list object that logs what reaches it. Every message is answered with
// `answer`, except that `onMessage`, when set, runs first and decides.
class ZC_SCRIPTED_OBJECT : public ZC_BASE {
 public:
  ZC_SCRIPTED_OBJECT(std::string tag, std::vector<std::string>* log, float key = 0)
      : tag(std::move(tag)), log(log) {
    orderKey = key;
  }
  ~ZC_SCRIPTED_OBJECT() override {
    if (log) log->push_back("~" + tag);
  }

  int fHandleMessage(int message, float, float, float, void*) override {
    if (log) log->push_back(tag + ":" + std::to_string(message));
    return onMessage ? onMessage(message) : answer;
  }

  std::string tag;
  std::vector<std::string>* log;
  int answer = 0;
  std::function<int(int message)> onMessage;
};

}  // namespace ZAN::test
