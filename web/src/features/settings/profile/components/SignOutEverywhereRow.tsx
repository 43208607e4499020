// "Log out of all active sessions": ends every session of the account, this one included.
import { useState } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { QuestionDialog } from "@/features/workspaces/components/QuestionDialog";
import { AuthRow } from "./AuthRow";

export function SignOutEverywhereRow() {
  const { signOut } = useAuth();
  const [asking, setAsking] = useState(false);
  return (
    <>
      <AuthRow
        label="Log out of all active sessions"
        value={null}
        actionLabel="Log out"
        destructive
        editing={false}
        onEdit={() => setAsking(true)}
      />
      <QuestionDialog
        question={
          asking
            ? {
                title: "Log out of all active sessions?",
                text: "Every device signed in to this account will be logged out, including this one.",
                cancelLabel: "Cancel",
                confirmLabel: "Log out everywhere",
                onConfirm: () => void signOut("global"),
              }
            : null
        }
        onClose={() => setAsking(false)}
      />
    </>
  );
}
