// Threads of the program's own, beside the GUI thread: the dialer runs each dial on one. A thread
// is created suspended, starts on resume_thread and is detached unless someone waits for it
// (wait_for_thread); nobody stops it.
#pragma once

#include <SupportDefs.h>

using thread_func = int32 (*)(void*);

// Any priority below normal (the dialer asks for 0) runs the thread at the lowest the system
// offers: SCHED_IDLE, or nice 19 where that is refused. Normal and above run as the process's
// other threads do.
enum : int32 { B_NORMAL_PRIORITY = 10 };

enum : status_t { B_BAD_THREAD_ID = B_NO_MEMORY + 0x1000 + 1 };

// Creates a thread that will run func(data) once resumed; returns its id, or a negative error.
// The name, when not empty, names the thread for debuggers.
thread_id spawn_thread(thread_func func, const char* name, int32 priority, void* data);
// Lets a suspended thread run. B_BAD_THREAD_ID when the id names no suspended thread.
status_t resume_thread(thread_id thread);
// Waits until a resumed thread's function has returned and puts what it returned in *result.
// B_BAD_THREAD_ID when the id names no resumed thread, or one that another caller waits for.
status_t wait_for_thread(thread_id thread, status_t* result);
