// Preloaded into a process, lets it start SK_THREADS_ALLOWED threads and no more: a later
// pthread_create fails with EAGAIN, as under a low limit of processes.

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attr, void* (*start)(void*), void* arg)
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const Create next = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    static const long allowed = [] {
        const char* text = std::getenv("SK_THREADS_ALLOWED");
        return text ? std::strtol(text, nullptr, 10) : -1;
    }();
    static std::atomic<long> started{0};
    if (allowed >= 0 && started.fetch_add(1) >= allowed)
        return EAGAIN;
    return next(thread, attr, start, arg);
}
