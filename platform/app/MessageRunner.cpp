/*
 * Posts a copied message to a looper, while that looper exists, at each timeout of a QTimer that
 * the runner owns, so deleting the runner ends the posting.
 */
#include <MessageRunner.h>

#include <QTimer>

#include <Looper.h>
#include <Message.h>

class BMessageRunner::Timer : public QTimer {
public:
    Timer(BLooper* target, const BMessage& message, int32 count)
        : target(target), message(message), left(count) {
        connect(this, &QTimer::timeout, this, [this] { Fire(); });
    }

private:
    void Fire() {
        // The looper may be gone (a window closed); only a looper that still exists is posted to.
        bool alive = false;
        for (BLooper* looper : BLooper::Loopers())
            alive = alive || looper == target;
        if (alive) target->PostMessage(&message);
        // A negative count is never decremented, so it runs on; 2 stops after the second timeout.
        if (left > 0 && --left == 0) stop();
    }

    BLooper* target;
    BMessage message;
    int32 left;
};

BMessageRunner::BMessageRunner(BLooper* target, const BMessage* message, bigtime_t interval,
                               int32 count)
    : timer(new Timer(target, message ? *message : BMessage(), count)) {
    // Microseconds become whole milliseconds: 2500 gives 2, and 500 gives 0, raised to 1.
    timer->start(int(std::max<bigtime_t>(1, interval / 1000)));
}

BMessageRunner::~BMessageRunner() {
    delete timer;
}
