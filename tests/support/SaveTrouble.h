#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drive/Hand.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace velliora {

/// Something that keeps save.db from being written, until it lets go.
class Trouble {
public:
    virtual ~Trouble() = default;
    virtual void LetGo() {}
};

/// Another program that holds the file, as sqlite's own shell does after BEGIN EXCLUSIVE.
class OtherProgram : public Trouble {
public:
    explicit OtherProgram(const std::string& save) {
        sqlite3_open(save.c_str(), &database);
        sqlite3_busy_timeout(database, 5000);
        EXPECT_EQ(sqlite3_exec(database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~OtherProgram() override { sqlite3_close(database); }

    void LetGo() override { sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr); }

private:
    sqlite3* database = nullptr;
};

/// The file can be neither changed nor removed, as after chattr +i. What has it open already stays unable to write.
class Immutable : public Trouble {
public:
    /// Nothing where the file system or the user may not.
    static std::unique_ptr<Trouble> Make(const std::string& save) {
        auto made = std::make_unique<Immutable>(save);
        return made->Set(true) ? std::move(made) : nullptr;
    }
    explicit Immutable(std::string save) : save(std::move(save)) {}
    ~Immutable() override { Set(false); }

private:
    bool Set(bool immutable) const {
        const int descriptor = open(save.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        bool isDone = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        isDone = isDone && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        if (descriptor >= 0) close(descriptor);
        return isDone;
    }

    std::string save;
};

/// What the player reads of the notice that the progress is not being saved: empty while it is hidden or covered.
inline std::string SaveNoticeText() {
    const Node* title = Hand::FindReachable("saveNotice/box/txtTitle");
    const Node* why = Hand::FindReachable("saveNotice/box/txtWhy");
    if (!title || !why) return "";
    return title->Get<Text>()->GetText() + " / " + why->Get<Text>()->GetText();
}

/// Whether the notice, shown, leaves the widget of that name wholly in view.
inline bool IsClearOfSaveNotice(const std::string& name) {
    const std::vector<Node*> shown = Hand::FindShown("saveNotice/box");
    if (shown.empty()) return true;
    const Area notice = shown.front()->Get<Rect>()->ScreenBounds();
    return notice.Within(Hand::FindShown(name).at(0)->Get<Rect>()->ScreenBounds()).IsEmpty();
}

}  // namespace velliora
