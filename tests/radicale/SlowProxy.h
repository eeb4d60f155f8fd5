// A slow server for the tests: a proxy (slow_proxy.py) in front of a real one that holds back
// answers to large batches in silence, and sends every answer in pieces over some time.
#pragma once

#include <string>

class SlowProxy {
public:
    // holdOver: batches of more cards than this are answered after hold seconds of silence;
    // trickle: the seconds over which each answer is sent.
    SlowProxy(int upstreamPort, int holdOver, double hold, double trickle);
    ~SlowProxy();
    SlowProxy(const SlowProxy&) = delete;
    SlowProxy& operator=(const SlowProxy&) = delete;

    int Port() const { return port; }

private:
    int port = 0;
    int pid = 0;
};
