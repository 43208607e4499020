#pragma once
// The groups of admin-actions handlers, one file each; all_admin_actions() adds every group.
#include "functions/admin/admin_actions.hpp"

namespace reelmark::backend::functions::admin {

void add_overview_actions(AdminActions& actions);
void add_erasure_actions(AdminActions& actions);
void add_user_actions(AdminActions& actions, PasswordRecovery password_recovery);
void add_email_actions(AdminActions& actions);

}  // namespace reelmark::backend::functions::admin
