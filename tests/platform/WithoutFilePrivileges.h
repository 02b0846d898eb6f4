// File access as a user without privileges, for tests of files that may not be written or folders
// that may not be read: the superuser may do both.
#pragma once

#include <sys/fsuid.h>
#include <sys/types.h>
#include <unistd.h>

// While it lives, this thread opens files as the user "nobody" when the tests run as the
// superuser, and as ever otherwise; the permission bits then decide for both. What such a user
// must reach needs the bits for others.
class CWithoutFilePrivileges {
public:
    CWithoutFilePrivileges() {
        if (privileged) {
            ::setfsgid(kNobody);
            ::setfsuid(kNobody);
        }
    }
    ~CWithoutFilePrivileges() {
        if (privileged) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    CWithoutFilePrivileges(const CWithoutFilePrivileges&) = delete;
    CWithoutFilePrivileges& operator=(const CWithoutFilePrivileges&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    const bool privileged = ::geteuid() == 0;
};
