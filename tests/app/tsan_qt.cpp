// Linked into the application's tests under the thread sanitizer only. Qt is not built with the
// sanitizer, so what it synchronises inside its own library is invisible to it, and every access
// ordered by it would be reported as a race:
// - QMutex announces itself from its inline code, QRecursiveMutex does not;
// - a call queued to another thread's event loop (QMetaObject::invokeMethod with a function) is
//   built by our code, handed over under Qt's internal lock and run by our code on the other
//   thread;
// - a thread's end: what the caller of QThread::quit did comes before the thread's last events
//   (its deferred deletes), and what the thread did comes before QThread::wait returns. Each
//   event dispatched to one of our objects acquires what quit released and releases what the
//   thread did, on the QThread.
// These definitions stand before Qt's (the program's own symbols are found first), tell the
// sanitizer what Qt orders, and forward to Qt's own.
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QRecursiveMutex>
#include <QThread>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

namespace {

template <typename F>
F qtsOwn(const char* symbol) {
    void* own = dlsym(RTLD_NEXT, symbol);
    if (own == nullptr)
        __builtin_trap();  // a Qt without the symbol: the shim no longer fits this Qt
    return reinterpret_cast<F>(own);
}

// Wraps a queued call: whatever was written before the call was queued (the call object
// included) happens before it runs, as Qt's event queue guarantees; and the run happens before
// the call object is destroyed, as the reference count (counted down inside Qt) guarantees: the
// caller's thread may drop the last reference after the call ran on the other.
class HandedOverSlot : public QtPrivate::QSlotObjectBase {
public:
    explicit HandedOverSlot(QtPrivate::QSlotObjectBase* inner)
        : QSlotObjectBase(&impl), inner_(inner) {
        __tsan_release(this);
    }

private:
    static void impl(int which, QSlotObjectBase* base, QObject* receiver, void** args, bool* ret) {
        __tsan_acquire(base);
        auto* self = static_cast<HandedOverSlot*>(base);
        switch (which) {
            case Call:
                self->inner_->call(receiver, args);
                __tsan_release(base);
                break;
            case Compare:
                *ret = self->inner_->compare(args);
                __tsan_release(base);
                break;
            case Destroy:
                self->inner_->destroyIfLastRef();
                delete self;
                break;
            default:
                break;
        }
    }

    QtPrivate::QSlotObjectBase* inner_;
};

}  // namespace

bool QRecursiveMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT {
    using TryLock = bool (*)(QRecursiveMutex*, int);
    static const TryLock qtTryLock = qtsOwn<TryLock>("_ZN15QRecursiveMutex7tryLockEi");
    const unsigned flags =
        __tsan_mutex_write_reentrant | (timeout < 0 ? 0u : unsigned(__tsan_mutex_try_lock));
    __tsan_mutex_pre_lock(this, flags);
    const bool locked = qtTryLock(this, timeout);
    __tsan_mutex_post_lock(this, locked ? flags : flags | __tsan_mutex_try_lock_failed, 0);
    return locked;
}

void QRecursiveMutex::unlock() noexcept {
    using Unlock = void (*)(QRecursiveMutex*);
    static const Unlock qtUnlock = qtsOwn<Unlock>("_ZN15QRecursiveMutex6unlockEv");
    __tsan_mutex_pre_unlock(this, 0);
    qtUnlock(this);
    __tsan_mutex_post_unlock(this, 0);
}

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot,
                                   Qt::ConnectionType type, void* ret) {
    using Invoke = bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*);
    static const Invoke qtInvoke = qtsOwn<Invoke>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14"
        "ConnectionTypeEPv");
    return qtInvoke(object, new HandedOverSlot(slot), type, ret);
}

void QThread::quit() {
    using Quit = void (*)(QThread*);
    static const Quit qtQuit = qtsOwn<Quit>("_ZN7QThread4quitEv");
    __tsan_release(this);
    qtQuit(this);
}

bool QThread::wait(QDeadlineTimer deadline) {
    using Wait = bool (*)(QThread*, QDeadlineTimer);
    static const Wait qtWait = qtsOwn<Wait>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = qtWait(this, deadline);
    if (ended)
        __tsan_acquire(this);
    return ended;
}

bool QObject::event(QEvent* e) {
    using Event = bool (*)(QObject*, QEvent*);
    static const Event qtEvent = qtsOwn<Event>("_ZN7QObject5eventEP6QEvent");
    QThread* thread = QThread::currentThread();
    __tsan_acquire(thread);
    const bool handled = qtEvent(this, e);  // may delete this
    __tsan_release(thread);
    return handled;
}
