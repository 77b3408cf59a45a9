#pragma once

// The slot of one process-wide object. app/AppObjects fills it on the GUI thread at start-up and empties it at the
// end; the class's Instance() reads it from any thread. Reading an empty slot ends the program with the class's
// name, so a use before start-up (or after the end) shows at once instead of quietly making a second object on
// whatever thread came first. One slot per class, defined in that class's own source file.

#include <QtGlobal>

#include <atomic>

template <typename T>
class ProcessObject final
{
public:
    explicit constexpr ProcessObject(const char *name)
        : m_name(name)
    {
    }
    ProcessObject(const ProcessObject &) = delete;
    ProcessObject &operator=(const ProcessObject &) = delete;

    T *get() const
    {
        T *object = m_object.load(std::memory_order_acquire);
        if (!object) {
            qFatal("%s::Instance() called before start-up made it (or after it was freed)", m_name);
        }
        return object;
    }

    // Null when the slot is empty; for callbacks that may arrive while the program ends.
    T *peek() const { return m_object.load(std::memory_order_acquire); }

    void set(T *object)
    {
        T *expected = nullptr;
        if (!m_object.compare_exchange_strong(expected, object, std::memory_order_acq_rel)) {
            qFatal("%s made twice", m_name);
        }
    }

    // Empties the slot and hands back what it held, for the caller to free.
    T *take() { return m_object.exchange(nullptr, std::memory_order_acq_rel); }

private:
    const char *m_name;
    std::atomic<T *> m_object{nullptr};
};
