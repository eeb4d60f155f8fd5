// The temporary folder of a storage test, which may also stand in for the home folder.
#pragma once

#include <HomeFolder.h>

#include "TempFolder.h"
#include <TestingHooks.h>

class StorageTest : public TempFolder {
protected:
    void TearDown() override {
        SetHomeFolderForTesting(nullptr);
        TempFolder::TearDown();
    }
};
