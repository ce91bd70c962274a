/* The portable Linux game asks for no glibc symbol newer than 2.34 (docs/linux.md). GCC 12's static
 * C++ runtime, built on Debian 12's glibc 2.36, asks for two: arc4random (2.36: std::random_device)
 * and _dl_find_object (2.35: the unwinder behind C++ exceptions). The link sends both here
 * (-Wl,--wrap, packaging/linux/Linux.cmake): glibc's own where the player's system has it, looked up
 * at run time, else the same answer from what glibc 2.34 has (getrandom, dl_iterate_phdr). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <stddef.h>
#include <stdint.h>
#include <sys/random.h>

static void *Glibcs(const char *name, void **cache) {
    void *f = __atomic_load_n(cache, __ATOMIC_ACQUIRE);
    if (!f) {
        f = dlsym(RTLD_DEFAULT, name);
        if (!f) f = (void *)-1; /* looked up, not there */
        __atomic_store_n(cache, f, __ATOMIC_RELEASE);
    }
    return f == (void *)-1 ? NULL : f;
}

uint32_t __wrap_arc4random(void) {
    static void *cache;
    uint32_t (*own)(void) = (uint32_t(*)(void))Glibcs("arc4random", &cache);
    if (own) return own();
    uint32_t value = 0;
    size_t got = 0;
    while (got < sizeof value) { /* the kernel's random bytes; getrandom blocks only before boot's seeding */
        ssize_t n = getrandom((char *)&value + got, sizeof value - got, 0);
        if (n > 0) got += (size_t)n;
    }
    return value;
}

/* The object holding `pc`: its mapped range and its PT_GNU_EH_FRAME, as _dl_find_object tells them. */
struct Search {
    uintptr_t pc;
    struct dl_find_object *result;
    int found;
};

static int FindObject(struct dl_phdr_info *info, size_t size, void *data) {
    (void)size;
    struct Search *search = data;
    uintptr_t start = UINTPTR_MAX, end = 0, ehFrame = 0;
    int holds = 0;
    for (int i = 0; i < info->dlpi_phnum; i++) {
        const ElfW(Phdr) *ph = &info->dlpi_phdr[i];
        const uintptr_t from = info->dlpi_addr + ph->p_vaddr, to = from + ph->p_memsz;
        if (ph->p_type == PT_LOAD) {
            if (from < start) start = from;
            if (to > end) end = to;
            if (search->pc >= from && search->pc < to) holds = 1;
        } else if (ph->p_type == PT_GNU_EH_FRAME) {
            ehFrame = from;
        }
    }
    if (!holds) return 0;
    search->result->dlfo_flags = 0;
    search->result->dlfo_map_start = (void *)start;
    search->result->dlfo_map_end = (void *)end;
    search->result->dlfo_link_map = NULL;
    search->result->dlfo_eh_frame = (void *)ehFrame;
    search->found = 1;
    return 1;
}

int __wrap__dl_find_object(void *pc, struct dl_find_object *result) {
    static void *cache;
    int (*own)(void *, struct dl_find_object *) =
        (int (*)(void *, struct dl_find_object *))Glibcs("_dl_find_object", &cache);
    if (own) return own(pc, result);
    struct Search search = {(uintptr_t)pc, result, 0};
    dl_iterate_phdr(FindObject, &search);
    return search.found ? 0 : -1;
}
