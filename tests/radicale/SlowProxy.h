// A slow server for the tests: a proxy (slow_proxy.py) in front of a real one that holds back
// answers to large batches in silence, and sends every answer in pieces over some time.
#pragma once

#include <string>

class SlowProxy {
public:
    // holdOver: batches of more cards than this are answered after hold seconds of silence;
    // trickle: the seconds over which each answer is sent; puts (when not negative): the PUT
    // requests passed on, after which every further one is cut off unanswered.
    SlowProxy(int upstreamPort, int holdOver, double hold, double trickle, int puts = -1);
    ~SlowProxy();
    SlowProxy(const SlowProxy&) = delete;
    SlowProxy& operator=(const SlowProxy&) = delete;

    int Port() const { return port; }

private:
    int port = 0;
    int pid = 0;
};
