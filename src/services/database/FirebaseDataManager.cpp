/*
 * Opens the database root through which gift codes are read and written, and sends five kinds of
 * database event to one error log.
 */
#include "services/database/FirebaseDataManager.h"

#include "engine/core/Log.h"
#include "platform/Services.h"
#include "shop/GiftCodeManager.h"

namespace velliora {

void FirebaseDataManager::Setup() {
    Log::Info("Setup Data");
    platform::Database& database = platform::Services::Get().GetDatabase();
    // GiftCodeManager finds no place for a code until this is set, so it precedes the call into
    // that manager.
    m_DatabaseReference.emplace(database);
    database.valueChanged.Connect(this, &FirebaseDataManager::HandleValueChanged);
    database.childAdded.Connect(this, &FirebaseDataManager::HandleChildAdded);
    database.childChanged.Connect(this, &FirebaseDataManager::HandleChildChanged);
    database.childRemoved.Connect(this, &FirebaseDataManager::HandleChildRemoved);
    database.childMoved.Connect(this, &FirebaseDataManager::HandleChildMoved);
    GiftCodeManager::Instance->Test();
}

void FirebaseDataManager::LogError(const platform::DatabaseEvent& event) {
    // An event without an error passes silently.
    if (event.error) Log::Error("{}", *event.error);
}

}  // namespace velliora
