/* LD_PRELOAD for journeys: a save folder that stops answering as a hard network mount does.
 * While the file named by KRV_HOLD_FLAG exists, every write, fsync and fdatasync of a file open
 * under the folder KRV_HOLD_DIR waits (it goes on once the flag is gone), or with
 * KRV_HOLD_CALLS=read every read of such a file instead; a file named as the flag with ".held"
 * added tells that a call waits, and a file named as the flag with ".step" added lets one waiting
 * call go on (that call removes it). Everything else goes straight to the C library. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static int under_folder(int fd) {
    const char* folder = getenv("KRV_HOLD_DIR");
    if (folder == NULL || *folder == '\0' || fd < 0)
        return 0;
    char link[64];
    char target[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return 0;
    target[n] = '\0';
    return strncmp(target, folder, strlen(folder)) == 0;
}

/* Whether the calls held are the reads (else the writes). */
static int holding_reads(void) {
    const char* calls = getenv("KRV_HOLD_CALLS");
    return calls != NULL && strcmp(calls, "read") == 0;
}

static void hold(int fd) {
    const char* flag = getenv("KRV_HOLD_FLAG");
    if (flag == NULL || !under_folder(fd))
        return;
    const struct timespec step = {0, 100 * 1000 * 1000};
    if (access(flag, F_OK) != 0)
        return;
    char held[PATH_MAX];
    snprintf(held, sizeof held, "%s.held", flag);
    FILE* told = fopen(held, "w");
    if (told != NULL)
        fclose(told);
    char one[PATH_MAX];
    snprintf(one, sizeof one, "%s.step", flag);
    /* Removing the step file is what lets a call go: of several waiting, only one succeeds. */
    while (access(flag, F_OK) == 0 && unlink(one) != 0)
        nanosleep(&step, NULL);
}

ssize_t read(int fd, void* buf, size_t count) {
    static ssize_t (*real)(int, void*, size_t);
    if (real == NULL)
        real = (ssize_t(*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
    if (holding_reads())
        hold(fd);
    return real(fd, buf, count);
}

ssize_t write(int fd, const void* buf, size_t count) {
    static ssize_t (*real)(int, const void*, size_t);
    if (real == NULL)
        real = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    if (!holding_reads())
        hold(fd);
    return real(fd, buf, count);
}

int fsync(int fd) {
    static int (*real)(int);
    if (real == NULL)
        real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    if (!holding_reads())
        hold(fd);
    return real(fd);
}

int fdatasync(int fd) {
    static int (*real)(int);
    if (real == NULL)
        real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    if (!holding_reads())
        hold(fd);
    return real(fd);
}
