#pragma once
// Makes file permissions bind the calling thread for the life of the object, also when the tests
// run as the superuser: the capabilities that override them (CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH) are taken out of the thread's effective set and put back afterwards.
// Without it a test of an unreadable file proves nothing under root.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

class FilePermissionsBind {
public:
    FilePermissionsBind() {
        if (geteuid() != 0) {
            binding_ = true;
            return;
        }
        header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            reduced[capability / 32].effective &= ~(1u << (capability % 32));
        }
        binding_ = syscall(SYS_capset, &header_, reduced) == 0;
        restore_ = binding_;
    }
    ~FilePermissionsBind() {
        if (restore_) syscall(SYS_capset, &header_, saved_);
    }
    FilePermissionsBind(const FilePermissionsBind&) = delete;
    FilePermissionsBind& operator=(const FilePermissionsBind&) = delete;

    // False when the capabilities could not be dropped: the test should skip.
    bool Binding() const { return binding_; }

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool binding_ = false;
    bool restore_ = false;
};

}  // namespace testsupport
